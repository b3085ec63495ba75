/*
 * Checks how a printer's byte stream becomes pages. CutIntoPages takes the whole stream at once;
 * PageCutter takes it in pieces and hands each page to a callback. A page holds its strikes, each
 * a byte at a line and column, and what ended it; LinesOf turns the strikes back into text.
 * SheetsOf and SheetsInPieces bring both routes to the same comparable form, so one can be held
 * against the other. Further tests cover the text preview, the first line with text and the bound
 * on blank sheets in a row.
 */
#include "pages/pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/text.h"
#include "platform/core/cp437.h"

namespace tb::pages {
namespace {

// The defaulted comparison takes in the end as well as the lines, so a page with the right text
// that ended for the wrong reason still fails.
struct Sheet {
  std::vector<std::string> lines;
  Page::End end;
  bool operator==(const Sheet&) const = default;
};

std::vector<Sheet> SheetsOf(const std::string& stream) {
  std::vector<Sheet> sheets;
  for (const Page& page : CutIntoPages(stream)) sheets.push_back({LinesOf(page, Cp437Glyph), page.end});
  return sheets;
}

// Every line ends in CR LF, the last one too, so Lines(1, 66) fills a form exactly.
std::string Lines(int from, int to) {
  std::string text;
  for (int n = from; n <= to; ++n) text += std::to_string(n) + "\r\n";
  return text;
}

std::vector<std::string> Numbers(int from, int to) {
  std::vector<std::string> lines;
  for (int n = from; n <= to; ++n) lines.push_back(std::to_string(n));
  return lines;
}

// A form is 66 lines of 80 columns. In the tab case the a stands at column 0, the tab moves to 8,
// the b is struck there and leaves the head at 9, and two backspaces bring it to 7 for the c: an
// a, six blanks, then "cb". In the control byte case the NUL is added separately, since it would
// end a literal.
TEST(CutIntoPages, FormsLinesAndFormFeedsMakeSheets) {
  const std::string a80(80, 'a');
  const std::string b20(20, 'b');
  struct Case {
    const char* name;
    std::string stream;
    std::vector<Sheet> sheets;
  } cases[] = {
      {"a form feed ends the page", "one\r\ntwo\r\n\f", {{{"one", "two"}, Page::End::FormFeed}}},
      {"no form feed at the end", "one\r\n", {{{"one"}, Page::End::Stream}}},
      {"a form feed first is a blank sheet", "\ftext",
       {{{}, Page::End::FormFeed}, {{"text"}, Page::End::Stream}}},
      {"two form feeds in a row", "one\f\ftwo\f",
       {{{"one"}, Page::End::FormFeed}, {{}, Page::End::FormFeed}, {{"two"}, Page::End::FormFeed}}},
      {"67 lines run onto a second form", Lines(1, 67),
       {{Numbers(1, 66), Page::End::FullForm}, {{"67"}, Page::End::Stream}}},
      {"a 100-column line goes on on the next", std::string(a80 + b20 + "\r\nc"),
       {{{a80, b20, "c"}, Page::End::Stream}}},
      {"80 columns and CR LF make no empty line", std::string(a80 + "\r\n" + "c"),
       {{{a80, "c"}, Page::End::Stream}}},
      {"LF alone starts the next line at column 1", "ab\ncd", {{{"ab", "cd"}, Page::End::Stream}}},
      {"line ends with nothing after them make no sheet", "text\f\r\n\r\n", {{{"text"}, Page::End::FormFeed}}},
      {"bell and other control bytes print nothing and do not move",
       std::string("a\a\x1B\x7F\x01\x1A", 6) + std::string(1, '\0') + "b", {{{"ab"}, Page::End::Stream}}},
      {"tab stops every 8 columns, backspace one back", "a\tb\b\bc", {{{"a      cb"}, Page::End::Stream}}},
      {"255 and space are blanks", "a\xFF b", {{{"a  b"}, Page::End::Stream}}},
  };
  for (const Case& c : cases) EXPECT_EQ(SheetsOf(c.stream), c.sheets) << c.name;
}

TEST(CutIntoPages, CarriageReturnOverprintsBothCharacters) {
  // The carriage return goes back to column 0 without a new line, so the underscore lands on the
  // A. Strikes keep the order of the stream, which makes it the third.
  const std::vector<Page> pages = CutIntoPages("AB\r_");
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<Strike>& s = pages[0].strikes;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[2].line, 0);
  EXPECT_EQ(s[2].column, 0);
  EXPECT_EQ(s[2].byte, '_');
  EXPECT_EQ(LinesOf(pages[0], Cp437Glyph), std::vector<std::string>{"AB"});  // the first struck shows
}

// Having a page and having something on it are separate questions: the form feed makes one blank
// sheet, the CR LF after it makes none, and a single dot is enough to count as struck.
TEST(CutIntoPages, AJobOfOnlyLineAndPageEndsStrikesNothing) {
  EXPECT_TRUE(NothingStruck(CutIntoPages("\f\r\n")));  // tbutil's closing form feed
  EXPECT_EQ(CutIntoPages("\f\r\n").size(), 1u);         // still a sheet of paper on a printer
  EXPECT_FALSE(NothingStruck(CutIntoPages("\f\r\n.")));
}

TEST(Preview, EachPageUnderARulerWithItsNumberAndItsEnd) {
  // The form feed ends page 1, the 66 lines fill page 2 to its last line, and "end" falls on page
  // 3, so each kind of page end appears once.
  const std::string preview = Preview(CutIntoPages("\xC9\xCD\xBB x\r\n\f" + Lines(1, 66) + "end"), Cp437Glyph);
  const std::string ruler =
      "----+----1----+----2----+----3----+----4----+----5----+----6----+----7----+----8\n";
  // "page 1 " is 7 characters, and 73 signs bring the rule to the 80 columns of the ruler.
  std::string expected = "page 1 " + std::string(73, '=') + "\n" + ruler + "╔═╗ x\n<form feed>\n";
  expected += "page 2 " + std::string(73, '=') + "\n" + ruler;
  for (int n = 1; n <= 66; ++n) expected += std::to_string(n) + "\n";
  expected += "<end of form: line 66>\npage 3 " + std::string(73, '=') + "\n" + ruler + "end\n<end>\n";
  EXPECT_EQ(preview, expected);
}

TEST(FirstLine, IsTheFirstLineWithTextItsBlanksMadeOne) {
  // The blank sheet and the empty line are passed over, the blanks at both ends dropped and the
  // inner runs reduced to one.
  EXPECT_EQ(FirstLine(CutIntoPages("\f\r\n\r\n  KVMZ   Pull List\xF1  \r\nnext"), Cp437Glyph), "KVMZ Pull List±");
  EXPECT_EQ(FirstLine(CutIntoPages("\f\r\n"), Cp437Glyph), "");
}

// The pages a stream given in pieces of `size` bytes makes, and how many had been handed on
// before the stream ended.
std::vector<Sheet> SheetsInPieces(const std::string& stream, std::size_t size, int* beforeTheEnd) {
  std::vector<Sheet> sheets;
  PageCutter cutter([&](const Page& page) { sheets.push_back({LinesOf(page, Cp437Glyph), page.end}); });
  // substr stops at the end of the stream, so the last piece may be shorter than `size`.
  for (std::size_t at = 0; at < stream.size(); at += size) cutter.Feed(std::string_view(stream).substr(at, size));
  *beforeTheEnd = static_cast<int>(sheets.size());
  cutter.Finish();
  return sheets;
}

TEST(PageCutter, PiecesOfAnySizeMakeTheSamePagesEachHandedOnAsItEnds) {
  // Four pages: "one", ended by a form feed; a blank sheet from the second form feed; "two" with 1
  // to 65, a full form of 66 lines; then 66 to 70 and the tail. Pieces of one byte also split each
  // CR LF.
  const std::string stream = "one\r\n\f\ftwo\r\n" + Lines(1, 70) + "a\tb\b\r_";
  const std::vector<Sheet> whole = SheetsOf(stream);
  ASSERT_EQ(whole.size(), 4u);
  for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{7}, stream.size()}) {
    int beforeTheEnd = 0;
    EXPECT_EQ(SheetsInPieces(stream, size, &beforeTheEnd), whole) << size;
    EXPECT_EQ(beforeTheEnd, 3) << size;  // the last page waits for the end of the stream
  }
}

TEST(PageCutter, AFloodOfBlankSheetsIsRefusedPastTheBound) {
  const std::string bound(kMaxBlankSheetsInARow, '\f');
  // The bound itself, after a page and between pages; the run starts again at each page.
  EXPECT_EQ(CutIntoPages("x\f" + bound).size(), 1u + kMaxBlankSheetsInARow);
  // Both runs of blank sheets reach the bound; the pages with x and y add the 2.
  EXPECT_EQ(CutIntoPages(bound + "x\f" + bound + "y").size(), 2u * kMaxBlankSheetsInARow + 2);
  // Full forms of line ends are blank sheets too.
  EXPECT_EQ(CutIntoPages(std::string(kLinesPerPage * kMaxBlankSheetsInARow, '\n')).size(),
            static_cast<std::size_t>(kMaxBlankSheetsInARow));
  // The first and third floods pass the bound by a single sheet, one with form feeds after a page,
  // the other with full forms of line feeds.
  for (const std::string& flood : {"x\f" + bound + "\f", std::string(1 << 20, '\f'),
                                   std::string(kLinesPerPage * (kMaxBlankSheetsInARow + 1), '\n')}) {
    int pages = 0;
    PageCutter cutter([&](const Page&) { ++pages; });
    // Feed itself throws, so a runaway stream is stopped while it is still coming in, without
    // waiting for Finish.
    EXPECT_THROW(cutter.Feed(flood), RunawayFeed);
    // At most the page with x and the permitted blank sheets are handed on, not the sheet that
    // breaks the bound.
    EXPECT_LE(pages, kMaxBlankSheetsInARow + 1);
  }
}

}  // namespace
}  // namespace tb::pages
