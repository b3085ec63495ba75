#pragma once
// The PC keyboard: keys as INKEY$ delivers them. A character key is a one-byte string (code
// page 437); an extended key is two bytes, 0 and the scan code (Up is "\0H", Alt+Q "\0\x10").
#include <string>
#include <string_view>

#include "platform/exit.h"

namespace tb {

using Key = std::string;

namespace keys {
inline constexpr char Enter = 13;
inline constexpr char Esc = 27;
inline constexpr char Backspace = 8;
inline Key Extended(unsigned char scan) { return Key{'\0', static_cast<char>(scan)}; }
inline constexpr unsigned char ScanUp = 72, ScanDown = 80, ScanLeft = 75, ScanRight = 77;
inline constexpr unsigned char ScanPgUp = 73, ScanPgDn = 81, ScanF1 = 59, ScanF2 = 60;
inline constexpr unsigned char ScanAltQ = 16;
inline bool IsExtended(const Key& k) { return k.size() == 2 && k[0] == '\0'; }
}  // namespace keys

// UCASE$ of a key: letters a-z become A-Z; extended keys are left alone.
Key Upper(Key key);

// Thrown by a keyboard whose input has ended (end of file, or a test script run out):
// a program then ends as Esc or an abort would, never spinning on an empty read.
class InputEnded : public Exit {
 public:
  InputEnded() : Exit(0, "keyboard input ended", false) {}
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // INKEY$: the next key, or "" when none is waiting. Throws InputEnded once input has ended.
  virtual Key Poll() = 0;
  // Waits for the next key. Throws InputEnded once input has ended.
  virtual Key Wait() = 0;
  // Waits up to `ms` milliseconds for a key to be waiting (or for the input to end) and says
  // whether one is; consumes nothing.
  virtual bool WaitReady(int ms) = 0;
  // A descriptor that becomes readable when a key may be waiting, or -1 (tests).
  virtual int PollFd() const { return -1; }
};

class Console;

// LINE INPUT: reads typed characters up to Enter, echoing them at the cursor in the current
// colours; Backspace removes the last one. At most `maxLength` characters are kept. A nonzero
// `echo` is shown in place of every typed character (a secret never reaches the screen).
std::string ReadLine(Keyboard& keyboard, Console& console, std::size_t maxLength = 255,
                     char echo = 0);

}  // namespace tb
