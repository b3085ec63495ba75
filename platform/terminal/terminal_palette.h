#pragma once
// How the PC's sixteen text colours reach a terminal. The PC drew them from its own fixed
// palette (brown, not dark yellow; bright colours a third lighter); a terminal's sixteen
// colours are whatever its user chose. Where the terminal can show chosen colours (terminfo
// says 256 colours, or COLORTERM says truecolor), the PC's are drawn:
//   Redefined  the terminal's colours 0-15 are set to the PC's as each is first used
//              (terminfo initc) and put back at the end (oc): the sequences stay as short as
//              the terminal's own, so a bar move costs what it did;
//   Indexed    the nearest of the 256 colours (no way to redefine);
//   Rgb        the exact colour as red, green and blue (truecolor, no way to redefine).
// Terminal keeps the terminal's own colours (TB_COLOURS=terminal, or a terminal that can show
// nothing else), bright ones as bold where it has only eight.
#include <bitset>
#include <string>
#include <string_view>

#include "platform/terminal/terminal_caps.h"

namespace tb {

class TerminalPalette {
 public:
  enum class Kind { Terminal, Redefined, Indexed, Rgb };

  TerminalPalette() = default;
  explicit TerminalPalette(Kind kind) : kind_(kind) {}
  // The palette TB_COLOURS asks for ("pc" or "terminal") on this terminal; `colorterm` is
  // COLORTERM (empty when unset); `xterm`: a real xterm runs us (XTERM_VERSION), which takes
  // direct colours under any TERM of the xterm family.
  static TerminalPalette For(const TerminalCaps& caps, std::string_view setting,
                             std::string_view colorterm, bool xterm = false);

  Kind kind() const { return kind_; }
  // A bright foreground is shown as bold (a terminal of eight colours, its own palette).
  bool BrightAsBold(const TerminalCaps& caps) const;
  // The sequence that sets a PC colour (foreground 0-15, background 0-7), with the colour's
  // definition in front the first time a redefined palette uses it.
  std::string Foreground(const TerminalCaps& caps, int pcColour);
  std::string Background(const TerminalCaps& caps, int pcColour);
  // What puts the terminal's own colours back; empty while none was redefined.
  std::string Undo(const TerminalCaps& caps) const;

 private:
  std::string Colour(const TerminalCaps& caps, int pcColour, bool foreground);

  Kind kind_ = Kind::Terminal;
  std::bitset<16> defined_;
};

// The terminal colour of a PC colour number 0-7 (PC 1 blue is terminal 4, PC 4 red terminal 1).
int TerminalColour(int pcColour);

// The colour 16-255 of a 256-colour terminal nearest to the PC colour 0-15.
int Nearest256(int pcColour);

}  // namespace tb
