/*
 * Runs SplitExtractLines over a table of small inputs and compares the text of the lines it gives,
 * with the rules for line ends, Ctrl-Z and overlong lines each in a case.
 */
#include "listbld/extract.h"

#include <gtest/gtest.h>

namespace tb::listbld {
namespace {

TEST(ExtractLines, EndAtCrWithOneLfSkipped) {
  // Literals are split after \x1A because a following a or c would be read as another hex digit.
  const struct {
    std::string what;
    std::string data;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty file", "", {}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"last line without an end", "a\r\nb", {"a", "b"}},
      {"empty lines", "\r\n\r\n", {"", ""}},
      {"bare CR", "a\rb\r", {"a", "b"}},
      {"only one LF skipped", "a\r\n\nb\r\n", {"a", "\nb"}},
      {"Ctrl-Z ends the file", "a\r\nb\x1A" "c\r\n", {"a", "b"}},
      {"Ctrl-Z first", "\x1A" "a\r\n", {}},
      {"long line cut to 255", std::string(300, 'x') + "\r\nb\r\n", {std::string(255, 'x'), "b"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> texts;
    for (const ExtractLine& line : SplitExtractLines(c.data)) texts.push_back(line.text);
    EXPECT_EQ(texts, c.lines) << c.what;
  }
}

}  // namespace
}  // namespace tb::listbld
