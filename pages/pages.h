#pragma once
// What a text printer on continuous forms makes of a byte stream: pages of 66 lines of 80
// columns, each holding the characters struck on it. Knows nothing of who printed.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tb::pages {

inline constexpr int kColumns = 80;        // 8 inches at 10 characters per inch
inline constexpr int kLinesPerPage = 66;   // 11-inch forms at 6 lines per inch
// Blank sheets in a row that a stream may feed. The programs feed one at most (a closing form
// feed); a run past this is a flood of form feeds, not printing.
inline constexpr int kMaxBlankSheetsInARow = 100;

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

// A stream that feeds more than kMaxBlankSheetsInARow blank sheets in a row.
class RunawayFeed : public std::runtime_error {
 public:
  RunawayFeed();
};

// CR returns to column 1, LF goes to the next line (at column 1), FF ends the page (a page
// ended by a form feed is a sheet even with nothing on it), HT goes to the next tab stop
// (every 8 columns), BS one column back; a character past column 80 goes on the next line,
// and a line past the 66th on the next page. Other control bytes (NUL, BEL, ESC, DEL, ...)
// print nothing. Blanks (space, 255) move on without striking. The last page is left out
// when nothing was struck on it. Raises RunawayFeed at the blank sheet past the bound.
//
// The cutter takes the stream in pieces and hands each page on as it ends, so that a stream
// of any length is cut in the memory of one page.
class PageCutter {
 public:
  using PageDone = std::function<void(const Page&)>;
  explicit PageCutter(PageDone done);

  void Feed(std::string_view bytes);
  // The end of the stream: its last page, when something was struck on it.
  void Finish();

 private:
  void Feed(std::uint8_t byte);
  void NextLine();
  void EndPage(Page::End end);

  PageDone done_;
  Page page_;
  int line_ = 0;
  int column_ = 0;
  int blankRun_ = 0;
};

// The pages of a whole stream, cut as PageCutter cuts them.
std::vector<Page> CutIntoPages(std::string_view stream);

// True when no page has anything struck on it: a stream of nothing but line and page ends.
bool NothingStruck(const std::vector<Page>& pages);

}  // namespace tb::pages
