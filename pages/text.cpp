/*
 * Lays a page's strikes out on a grid of byte cells, one row per line, and turns the rows into
 * text through the caller's glyph function. LinesOf does the layout; the one-page FirstLine and
 * PreviewPage build on its lines, and the forms that take several pages call these in page order.
 * A zero byte in the grid means an empty place.
 */
#include "pages/text.h"

#include <array>

namespace tb::pages {

namespace {

// Each pass adds ten characters, nine of scale and one digit, so the digit 1 stands in column 10
// and 2 in column 20.
const std::string kRuler = [] {
  std::string ruler;
  for (int tens = 1; tens <= kColumns / 10; ++tens) ruler += "----+----" + std::to_string(tens % 10);
  return ruler;
}();

}  // namespace

std::vector<std::string> LinesOf(const Page& page, GlyphOf glyph) {
  std::vector<std::array<std::uint8_t, kColumns>> grid;
  for (const Strike& s : page.strikes) {
    if (grid.size() <= static_cast<std::size_t>(s.line)) grid.resize(s.line + 1, {});
    std::uint8_t& place = grid[s.line][s.column];
    if (place == 0) place = s.byte;
  }
  std::vector<std::string> lines;
  for (const auto& row : grid) {
    std::string line;
    std::size_t blanks = 0;
    for (std::uint8_t b : row) {
      if (b == 0) {
        ++blanks;
        continue;
      }
      // Blanks are written only once a glyph follows them, which is what cuts the trailing ones.
      line.append(blanks, ' ');
      blanks = 0;
      line += glyph(b);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string FirstLine(const Page& page, GlyphOf glyph) {
  for (const std::string& line : LinesOf(page, glyph)) {
    std::string words;
    for (char c : line) {
      if (c == ' ' && (words.empty() || words.back() == ' ')) continue;
      words += c;
    }
    while (!words.empty() && words.back() == ' ') words.pop_back();
    if (!words.empty()) return words;
  }
  return {};
}

std::string FirstLine(const std::vector<Page>& pages, GlyphOf glyph) {
  for (const Page& page : pages) {
    if (std::string line = FirstLine(page, glyph); !line.empty()) return line;
  }
  return {};
}

std::string PreviewPage(const Page& page, int number, GlyphOf glyph) {
  const std::string title = "page " + std::to_string(number) + " ";
  std::string out = title + std::string(kColumns - title.size(), '=') + "\n" + kRuler + "\n";
  for (const std::string& line : LinesOf(page, glyph)) out += line + "\n";
  switch (page.end) {
    case Page::End::FormFeed: out += "<form feed>\n"; break;
    case Page::End::FullForm: out += "<end of form: line 66>\n"; break;
    case Page::End::Stream: out += "<end>\n"; break;
  }
  return out;
}

std::string Preview(const std::vector<Page>& pages, GlyphOf glyph) {
  std::string out;
  int number = 0;
  for (const Page& page : pages) out += PreviewPage(page, ++number, glyph);
  return out;
}

}  // namespace tb::pages
