// The one rule every text reader of the station keeps: Ctrl-Z ends the text, CR LF, CR or
// LF end a line.
#include "platform/files/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tb {
namespace {

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < text.size();) lines.emplace_back(NextLine(text, pos));
  return lines;
}

TEST(TextLines, EndAtCrLfCrOrLfAndTheTextAtCtrlZ) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\rB\nC", {"A", "B", "C"}},
      {"A\r\rB", {"A", "", "B"}},
      {"A\n\rB", {"A", "", "B"}},
      {"A\n\nB", {"A", "", "B"}},
      {"\r\n", {""}},
      {"A\r\n\x1A" "B\r\n", {"A"}},
      {"A\x1A", {"A"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lines(TextBeforeCtrlZ(c.text)), c.lines) << ::testing::PrintToString(c.text);
  }
  std::size_t pos = 3;
  EXPECT_EQ(NextLine("ABC", pos), "");
  EXPECT_EQ(pos, 3u);
}

}  // namespace
}  // namespace tb
