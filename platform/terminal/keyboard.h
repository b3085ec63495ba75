#pragma once
// The PC keyboard: keys as INKEY$ delivers them, either a character (a code page 437 byte) or
// an extended key, 0 followed by the key's scan code (Up is 0, 72; Alt+Q 0, 16).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/exit.h"

namespace tb {

class Key {
 public:
  // A character key, as typed.
  constexpr Key(char c) : code_(static_cast<std::uint8_t>(c)) {}
  // A number is no key: write the character, or take a named key.
  Key(int) = delete;
  static constexpr Key Extended(std::uint8_t scan) { return Key(scan, true); }

  constexpr bool IsExtended() const { return extended_; }
  // The character of a character key; 0 for an extended key.
  constexpr char Char() const { return extended_ ? '\0' : static_cast<char>(code_); }
  // The scan code of an extended key; 0 for a character key.
  constexpr std::uint8_t Scan() const { return extended_ ? code_ : 0; }
  // UCASE$ of the key: a-z become A-Z; every other key stays as it is.
  constexpr Key Upper() const {
    return Char() >= 'a' && Char() <= 'z' ? Key(static_cast<char>(Char() - 'a' + 'A')) : *this;
  }

  constexpr bool operator==(const Key&) const = default;

 private:
  constexpr Key(std::uint8_t scan, bool extended) : code_(scan), extended_(extended) {}

  std::uint8_t code_;
  bool extended_ = false;
};

// The keys the programs name, with the PC's scan codes: the one table of them.
namespace keys {
inline constexpr Key Enter{'\r'};
inline constexpr Key Esc{'\x1b'};
inline constexpr Key Backspace{'\b'};
// Ctrl-L, the terminal's request to draw the screen again.
inline constexpr Key CtrlL{'\f'};

inline constexpr Key ShiftTab = Key::Extended(15);
inline constexpr Key Home = Key::Extended(71);
inline constexpr Key Up = Key::Extended(72);
inline constexpr Key PgUp = Key::Extended(73);
inline constexpr Key Left = Key::Extended(75);
inline constexpr Key Right = Key::Extended(77);
inline constexpr Key End = Key::Extended(79);
inline constexpr Key Down = Key::Extended(80);
inline constexpr Key PgDn = Key::Extended(81);
inline constexpr Key Insert = Key::Extended(82);
inline constexpr Key Delete = Key::Extended(83);

// F1 to F12 (F1-F10 are 59-68, F11 and F12 133 and 134); nothing for other numbers.
constexpr std::optional<Key> F(int n) {
  if (n >= 1 && n <= 10) return Key::Extended(static_cast<std::uint8_t>(58 + n));
  if (n == 11 || n == 12) return Key::Extended(static_cast<std::uint8_t>(122 + n));
  return std::nullopt;
}
inline constexpr Key F1 = *F(1);
inline constexpr Key F2 = *F(2);

// Alt with a letter (either case) or a digit: the scan code of that key; nothing for others.
constexpr std::optional<Key> Alt(char c) {
  constexpr std::uint8_t kLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                         49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (c >= 'a' && c <= 'z') return Key::Extended(kLetters[c - 'a']);
  if (c >= 'A' && c <= 'Z') return Key::Extended(kLetters[c - 'A']);
  if (c >= '1' && c <= '9') return Key::Extended(static_cast<std::uint8_t>(120 + (c - '1')));
  if (c == '0') return Key::Extended(129);
  return std::nullopt;
}
inline constexpr Key AltQ = *Alt('Q');
}  // namespace keys

// Thrown by a keyboard whose input has ended (end of file, or a test script run out):
// a program then ends as Esc or an abort would, never spinning on an empty read.
class InputEnded : public Exit {
 public:
  InputEnded() : Exit(0, "keyboard input ended", false) {}
};

// A key waiting ends a pause early (KeyWait::WaitReady).
class Keyboard : public KeyWait {
 public:
  // INKEY$: the next key, or nothing when none is waiting. Throws InputEnded once input has
  // ended.
  virtual std::optional<Key> Poll() = 0;
  // Poll without first bringing the screen up to date, for a loop that draws at its own pace.
  virtual std::optional<Key> PollKeepingScreen() { return Poll(); }
  // Waits for the next key. Throws InputEnded once input has ended.
  virtual Key Wait() = 0;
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
