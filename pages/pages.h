#pragma once
// What a text printer on continuous forms makes of a byte stream: pages of 66 lines of 80
// columns, each holding the characters struck on it. Knows nothing of who printed.
#include <cstdint>
#include <string_view>
#include <vector>

namespace tb::pages {

inline constexpr int kColumns = 80;        // 8 inches at 10 characters per inch
inline constexpr int kLinesPerPage = 66;   // 11-inch forms at 6 lines per inch

// One character struck at a place on the page (line and column from 0).
struct Strike {
  int line;
  int column;
  std::uint8_t byte;
};

struct Page {
  enum class End { FormFeed, FullForm, Stream };
  std::vector<Strike> strikes;  // in the order struck; a place struck twice is overprinted
  End end = End::Stream;
};

// CR returns to column 1, LF goes to the next line (at column 1), FF ends the page (a page
// ended by a form feed is a sheet even with nothing on it), HT goes to the next tab stop
// (every 8 columns), BS one column back; a character past column 80 goes on the next line,
// and a line past the 66th on the next page. Other control bytes (NUL, BEL, ESC, DEL, ...)
// print nothing. Blanks (space, 255) move on without striking. The last page is left out
// when nothing was struck on it.
std::vector<Page> CutIntoPages(std::string_view stream);

// True when no page has anything struck on it: a stream of nothing but line and page ends.
bool NothingStruck(const std::vector<Page>& pages);

}  // namespace tb::pages
