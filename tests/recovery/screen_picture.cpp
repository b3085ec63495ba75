/*
 * Walks the console row by row, counting from 1, and appends one symbol per cell plus a line feed
 * per row, so that two screens can be compared as plain strings.
 */
#include "tests/recovery/screen_picture.h"

namespace tb::testing {

namespace {
std::string Glyph(std::uint8_t ch) {
  switch (ch) {
    case 201: return "╔";
    case 205: return "═";
    case 187: return "╗";
    case 186: return "║";
    case 200: return "╚";
    case 188: return "╝";
    // Codes outside 32 to 126 that are not box lines, byte 255 among them, come out as '¿'.
    default: return ch >= 32 && ch < 127 ? std::string(1, static_cast<char>(ch)) : "¿";
  }
}
}  // namespace

std::string ScreenText(const Console& console) {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) text += Glyph(console.At(row, col).ch);
    text += '\n';
  }
  return text;
}

std::string ScreenColours(const Console& console, const std::map<std::uint8_t, char>& legend) {
  std::string picture;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      auto found = legend.find(console.At(row, col).attr);
      picture += found == legend.end() ? '?' : found->second;
    }
    picture += '\n';
  }
  return picture;
}

}  // namespace tb::testing
