#pragma once
// Whole-screen pictures for comparisons: every cell's character (box lines as their glyphs,
// byte 255 as '·') and, separately, every cell's colour as one letter of a legend.
#include <cstdint>
#include <map>
#include <string>

#include "platform/console.h"

namespace tb::testing {

inline std::string Glyph(std::uint8_t ch) {
  switch (ch) {
    case 201: return "╔";
    case 205: return "═";
    case 187: return "╗";
    case 186: return "║";
    case 200: return "╚";
    case 188: return "╝";
    case 255: return "·";
    default: return ch >= 32 && ch < 127 ? std::string(1, static_cast<char>(ch)) : "¿";
  }
}

// Rows top to bottom, each ended by a line feed.
inline std::string Picture(const Console& console, int top = 1, int bottom = kRows) {
  std::string text;
  for (int row = top; row <= bottom; ++row) {
    for (int col = 1; col <= kCols; ++col) text += Glyph(console.At(row, col).ch);
    text += '\n';
  }
  return text;
}

// One letter per cell: the legend's letter for the cell's attribute, '?' for any other.
inline std::string Colours(const Console& console, const std::map<std::uint8_t, char>& legend,
                           int top = 1, int bottom = kRows) {
  std::string text;
  for (int row = top; row <= bottom; ++row) {
    for (int col = 1; col <= kCols; ++col) {
      auto found = legend.find(console.At(row, col).attr);
      text += found == legend.end() ? '?' : found->second;
    }
    text += '\n';
  }
  return text;
}

}  // namespace tb::testing
