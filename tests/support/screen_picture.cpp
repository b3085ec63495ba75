/*
 * Turns a console into text pictures, one of characters and one of colour letters, and edits such
 * pictures to make expected ones. Glyphs differ in byte length, so the editing functions find a
 * row with RowRange and, where columns matter, turn cells into byte offsets with CellStarts. Inset
 * and the block form of Paint both go through the piecewise Paint, which checks that a piece fits
 * its row.
 */
#include "tests/support/screen_picture.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace tb::testing {

namespace {

// Where each cell of a picture row starts (a glyph is one to three bytes of UTF-8).
std::vector<std::size_t> CellStarts(const std::string& line) {
  // Continuation bytes are skipped, and the line's length is added as a last entry, so n cells
  // give n + 1 offsets and cell i spans entries i to i + 1. For "a║b" the result is 0, 1, 4, 5.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  starts.push_back(line.size());
  return starts;
}

// The byte range of a row (from 1) in a picture, without its line feed.
std::pair<std::size_t, std::size_t> RowRange(const std::string& picture, int row) {
  // A row is found by counting line feeds, and one that lies past them throws. The position just
  // after a final line feed still counts as a row, an empty one.
  std::size_t start = 0;
  for (int r = 1; r < row; ++r) {
    start = picture.find('\n', start);
    if (start == std::string::npos) throw std::out_of_range("picture row " + std::to_string(row));
    ++start;
  }
  std::size_t end = picture.find('\n', start);
  return {start, end == std::string::npos ? picture.size() : end};
}

}  // namespace

std::string Glyph(std::uint8_t ch) {
  switch (ch) {
    case 201: return "╔";
    case 205: return "═";
    case 187: return "╗";
    case 186: return "║";
    case 200: return "╚";
    case 188: return "╝";
    case 255: return "·";
    // Bytes without a case of their own and outside printable ASCII all look alike here, so a
    // picture cannot tell one of them from another.
    default: return ch >= 32 && ch < 127 ? std::string(1, static_cast<char>(ch)) : "¿";
  }
}

std::string Picture(const Console& console, int top, int bottom) {
  std::string text;
  for (int row = top; row <= bottom; ++row) {
    for (int col = 1; col <= kCols; ++col) text += Glyph(console.At(row, col).ch);
    text += '\n';
  }
  return text;
}

std::string Colours(const Console& console, const std::map<std::uint8_t, char>& legend, int top,
                    int bottom) {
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

std::string Paint(std::string picture, std::initializer_list<Piece> pieces) {
  for (const Piece& piece : pieces) {
    // The range and the cell offsets are worked out again for each piece, because a glyph replaced
    // by one of another byte length shifts everything behind it.
    auto [start, end] = RowRange(picture, piece.row);
    std::string line = picture.substr(start, end - start);
    std::vector<std::size_t> cells = CellStarts(line);
    std::size_t width = CellStarts(piece.text).size() - 1;
    std::size_t first = static_cast<std::size_t>(piece.col - 1);
    // In a row of 80 cells there are 81 offsets. Three glyphs at column 78 end at entry 77 + 3 =
    // 80 and fit; at column 79 they would need entry 81, and this throws.
    if (first + width >= cells.size()) throw std::out_of_range("piece past the row's end");
    line.replace(cells[first], cells[first + width] - cells[first], piece.text);
    picture.replace(start, end - start, line);
  }
  return picture;
}

std::string Paint(std::string picture, int top, int left, std::initializer_list<std::string> block) {
  int row = top;
  for (const std::string& line : block) picture = Paint(std::move(picture), {{row++, left, line}});
  return picture;
}

std::string Inset(std::string picture, const std::string& from, int top, int left, int bottom,
                  int right) {
  for (int row = top; row <= bottom; ++row) {
    auto [start, end] = RowRange(from, row);
    std::string line = from.substr(start, end - start);
    std::vector<std::size_t> cells = CellStarts(line);
    std::size_t first = static_cast<std::size_t>(left - 1);
    // The right column is inclusive and counted from 1, so it serves unchanged as the exclusive
    // end: columns 3 to 5 are entries 2 up to 5, three cells.
    std::size_t last = static_cast<std::size_t>(right);
    if (last >= cells.size()) throw std::out_of_range("rectangle past the row's end");
    picture = Paint(std::move(picture), {{row, left, line.substr(cells[first], cells[last] - cells[first])}});
  }
  return picture;
}

std::string WithRow(std::string picture, int row, const std::string& text) {
  auto [start, end] = RowRange(picture, row);
  // The text goes in as it is, with no check of its width, so the caller must supply all the row's
  // cells.
  return picture.replace(start, end - start, text);
}

}  // namespace tb::testing
