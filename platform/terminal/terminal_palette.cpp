/*
 * Turns a PC colour number into the bytes that select it on a terminal. For settles once how
 * colours are shown; after that Foreground and Background mask the number and hand it to Colour,
 * which switches on that kind. TerminalColour and Nearest256 do the number conversions and keep no
 * state. The redefined kind does keep state: a colour's definition is returned just once, so each
 * returned string has to reach the terminal, in order.
 */
#include "platform/terminal/terminal_palette.h"

#include <array>
#include <climits>

namespace tb {

namespace {

struct Rgb {
  int red, green, blue;
};

// The PC's text colours (its VGA palette), by colour number.
constexpr std::array<Rgb, 16> kPcColours = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

// Colours 16-255 of the 256-colour terminals: a 6 x 6 x 6 cube, then 24 greys.
Rgb Colour256(int index) {
  static constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
  if (index >= 232) {
    // The greys run from 8 (index 232) to 238 (index 255); pure black and white are in the cube.
    int grey = 8 + 10 * (index - 232);
    return {grey, grey, grey};
  }
  // The cube number is read as three base-6 digits, red first. Index 130 gives 114, digits 3, 1,
  // 0, so {175, 95, 0}: the closest there is to the PC's brown.
  int cube = index - 16;
  return {kLevels[cube / 36], kLevels[cube / 6 % 6], kLevels[cube % 6]};
}

// The terminal's number of a PC colour as the sink sends it: 0-7, or 8-15 for bright ones.
int TerminalIndex(int pcColour) { return TerminalColour(pcColour) + (pcColour >= 8 ? 8 : 0); }

}  // namespace

int TerminalColour(int pcColour) {
  // The two sides swap the red and blue bits: 3 (binary 011) becomes 6 (110), while 0, 2, 5 and 7
  // stay as they are.
  static constexpr int kMap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kMap[pcColour & 7];
}

int Nearest256(int pcColour) {
  const Rgb& want = kPcColours[pcColour & 15];
  int best = 16;
  int bestDistance = INT_MAX;
  // Colours 0-15 are left out because their look is the user's choice, so no distance to them can
  // be computed. On a tie the lowest index wins.
  for (int index = 16; index < 256; ++index) {
    Rgb c = Colour256(index);
    int dr = c.red - want.red, dg = c.green - want.green, db = c.blue - want.blue;
    int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      best = index;
      bestDistance = distance;
    }
  }
  return best;
}

TerminalPalette TerminalPalette::For(const TerminalCaps& caps, std::string_view setting,
                                     std::string_view colorterm, bool xterm) {
  if (setting == "terminal") return TerminalPalette(Kind::Terminal);
  const bool truecolor = colorterm == "truecolor" || colorterm == "24bit" || xterm;
  if (caps.Colours() < 256 && !truecolor) return TerminalPalette(Kind::Terminal);
  // Tested before truecolor, so a terminal that can do both gets redefined colours.
  if (caps.CanRedefineColours()) return TerminalPalette(Kind::Redefined);
  // Black serves as a probe: a non-empty sequence means the terminfo entry can set direct colours.
  if (truecolor || !caps.RgbForeground(0, 0, 0).empty()) return TerminalPalette(Kind::Rgb);
  return TerminalPalette(Kind::Indexed);
}

bool TerminalPalette::BrightAsBold(const TerminalCaps& caps) const {
  return kind_ == Kind::Terminal && caps.Colours() < 16;
}

std::string TerminalPalette::Foreground(const TerminalCaps& caps, int pcColour) {
  return Colour(caps, pcColour & 15, true);
}

std::string TerminalPalette::Background(const TerminalCaps& caps, int pcColour) {
  return Colour(caps, pcColour & 7, false);
}

std::string TerminalPalette::Colour(const TerminalCaps& caps, int pc, bool foreground) {
  const Rgb& rgb = kPcColours[pc];
  auto set = [&](int terminalColour) {
    return foreground ? caps.Foreground(terminalColour) : caps.Background(terminalColour);
  };
  switch (kind_) {
    case Kind::Terminal:
      // Bright red, PC 12, is terminal colour 1 when bold supplies the brightness, else 9.
      return set(BrightAsBold(caps) ? TerminalColour(pc) : TerminalIndex(pc));
    case Kind::Redefined: {
      int index = TerminalIndex(pc);
      std::string definition;
      // Foreground and background share this bit, so a colour first used as one is not defined
      // again for the other.
      if (!defined_[index]) {
        definition = caps.DefineColour(index, rgb.red, rgb.green, rgb.blue);
        defined_.set(index);
      }
      return definition + set(index);
    }
    case Kind::Indexed:
      return set(Nearest256(pc));
    case Kind::Rgb: {
      std::string sequence = foreground ? caps.RgbForeground(rgb.red, rgb.green, rgb.blue)
                                        : caps.RgbBackground(rgb.red, rgb.green, rgb.blue);
      if (!sequence.empty()) return sequence;
      // What COLORTERM promises where the terminfo entry has no way: ISO 8613-6 colours.
      return "\x1b[" + std::string(foreground ? "38" : "48") + ";2;" + std::to_string(rgb.red) +
             ";" + std::to_string(rgb.green) + ";" + std::to_string(rgb.blue) + "m";
    }
  }
  return {};
}

std::string TerminalPalette::Undo(const TerminalCaps& caps) const {
  return defined_.any() ? caps.OriginalColours() : std::string();
}

}  // namespace tb
