#pragma once
// Whole-screen pictures for comparisons: every cell's character (box lines as their glyphs,
// byte 255 as '·') and, separately, every cell's colour as one letter of a legend; and the
// means to build an expected picture from a shared one by painting pieces over it.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

#include "platform/terminal/console.h"

namespace tb::testing {

std::string Glyph(std::uint8_t ch);

// Rows top to bottom, each ended by a line feed.
std::string Picture(const Console& console, int top = 1, int bottom = kRows);

// One letter per cell: the legend's letter for the cell's attribute, '?' for any other.
std::string Colours(const Console& console, const std::map<std::uint8_t, char>& legend,
                    int top = 1, int bottom = kRows);

// A piece of a picture row: its text (glyphs or colour letters) from a column (from 1).
struct Piece {
  int row, col;
  std::string text;
};

// The picture with each piece written over its cells, in order.
std::string Paint(std::string picture, std::initializer_list<Piece> pieces);

// The picture with a block of rows written over it, its first cell at (top, left).
std::string Paint(std::string picture, int top, int left, std::initializer_list<std::string> block);

// The picture with the cells of a rectangle taken from another picture of the same size.
std::string Inset(std::string picture, const std::string& from, int top, int left, int bottom,
                  int right);

// The picture with a whole row (from 1, without its line feed) replaced.
std::string WithRow(std::string picture, int row, const std::string& text);

}  // namespace tb::testing
