#include "pages/pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/text.h"
#include "platform/core/cp437.h"

namespace tb::pages {
namespace {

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
  const std::vector<Page> pages = CutIntoPages("AB\r_");
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<Strike>& s = pages[0].strikes;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[2].line, 0);
  EXPECT_EQ(s[2].column, 0);
  EXPECT_EQ(s[2].byte, '_');
  EXPECT_EQ(LinesOf(pages[0], Cp437Glyph), std::vector<std::string>{"AB"});  // the first struck shows
}

TEST(CutIntoPages, AJobOfOnlyLineAndPageEndsStrikesNothing) {
  EXPECT_TRUE(NothingStruck(CutIntoPages("\f\r\n")));  // tbutil's closing form feed
  EXPECT_EQ(CutIntoPages("\f\r\n").size(), 1u);         // still a sheet of paper on a printer
  EXPECT_FALSE(NothingStruck(CutIntoPages("\f\r\n.")));
}

TEST(Preview, EachPageUnderARulerWithItsNumberAndItsEnd) {
  const std::string preview = Preview(CutIntoPages("\xC9\xCD\xBB x\r\n\f" + Lines(1, 66) + "end"), Cp437Glyph);
  const std::string ruler =
      "----+----1----+----2----+----3----+----4----+----5----+----6----+----7----+----8\n";
  std::string expected = "page 1 " + std::string(73, '=') + "\n" + ruler + "╔═╗ x\n<form feed>\n";
  expected += "page 2 " + std::string(73, '=') + "\n" + ruler;
  for (int n = 1; n <= 66; ++n) expected += std::to_string(n) + "\n";
  expected += "<end of form: line 66>\npage 3 " + std::string(73, '=') + "\n" + ruler + "end\n<end>\n";
  EXPECT_EQ(preview, expected);
}

TEST(FirstLine, IsTheFirstLineWithTextItsBlanksMadeOne) {
  EXPECT_EQ(FirstLine(CutIntoPages("\f\r\n\r\n  KVMZ   Pull List\xF1  \r\nnext"), Cp437Glyph), "KVMZ Pull List±");
  EXPECT_EQ(FirstLine(CutIntoPages("\f\r\n"), Cp437Glyph), "");
}

}  // namespace
}  // namespace tb::pages
