// House-ID width and where lists B, C and D begin.
#include <gtest/gtest.h>

#include "listbld/house_id_width.h"
#include "listbld/split.h"
#include "tests/listbld/listbld_fixture.h"

namespace tb::listbld {
namespace {

using testing::ExtLine;

// The width is the first blank column minus 39, searched from column 40 to 47; the end of a line
// counts as blank. With no lines, column 40 is blank at once and the width is 1. IDs in columns
// 39-46 give 8, and a character in column 47 as well leaves the width unknown.
TEST(HouseIdWidth, FirstColumnFrom40BlankInEveryLine) {
  const struct {
    std::vector<std::string> lines;
    int width;
  } cases[] = {
      {{}, 1},
      {{"100000 NEWS"}, 1},
      {{ExtLine("100000", "NEWS", "000100", {"1234", "5678"})}, 4},
      {{std::string(38, ' ') + "1234", std::string(38, ' ') + "12345678"}, 8},
      {{std::string(38, ' ') + "123456789"}, kUnknownWidth},
      {{std::string(38, ' ') + "1234", std::string(43, ' ') + "5"}, 4},  // stops at column 43
      {{std::string(38, ' ') + "12\t"}, 3},  // a tab is not blank
  };
  for (const auto& c : cases) {
    std::vector<ExtractLine> lines;
    for (const std::string& text : c.lines) lines.push_back({text});
    EXPECT_EQ(HouseIdWidth(lines), c.width) << ::testing::PrintToString(c.lines);
  }
}

// A timed or untimed line of `carts` carts: weight carts + 1 with four-character IDs.
struct Line {
  std::string time;
  int carts = 0;
};

// Builds the extract lines for a case, with a different four-digit ID for each cart of a line.
std::vector<ExtractLine> Lines(const std::vector<Line>& wanted) {
  std::vector<ExtractLine> lines;
  for (const Line& l : wanted) {
    std::vector<std::string> carts;
    for (int i = 0; i < l.carts; ++i) carts.push_back(std::to_string(1000 + i));
    // An untimed line needs all six blanks. A shorter line would count as timed and could open a
    // list.
    lines.push_back({ExtLine(l.time.empty() ? "      " : l.time, "EVENT", "000030", carts)});
  }
  return lines;
}

std::vector<Line> Repeat(int count, Line line) { return std::vector<Line>(count, line); }

// Puts groups of lines one after the other, so that a case can mix single lines with repeated
// ones.
std::vector<Line> Join(std::vector<std::vector<Line>> parts) {
  std::vector<Line> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Gives the positions, counted from 0, of the lines that open a list. List A has no mark because
// it starts with the first line.
std::vector<std::size_t> Marks(const std::vector<ExtractLine>& lines) {
  std::vector<std::size_t> marked;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].splitMark) marked.push_back(i);
  }
  return marked;
}

const StartTimes kDefaults{"120000", "180000", "000000"};

struct SplitCase {
  std::string what;
  std::vector<Line> lines;
  StartTimes starts;
  std::vector<std::size_t> marks;
};

TEST(Split, WhereListsBegin) {
  const SplitCase cases[] = {
      {"empty", {}, kDefaults, {}},
      {"one line", {{"120000"}}, kDefaults, {}},
      {"first line of the start hour at or after the start time",
       {{"100000"}, {"115959"}, {"130000"}, {"123000"}, {"124500"}},
       kDefaults,
       {3}},
      {"exactly at the start time", {{"100000"}, {"120000"}}, kDefaults, {1}},
      {"untimed line where the time would split",
       {{"100000"}, {"115900"}, {""}, {"115950"}},
       {"115930", "180000", "000000"},
       {3}},
      {"B, C, and D past midnight",
       {{"100000"}, {"120000"}, {"150000"}, {"180000"}, {"233000"}, {"000000"}, {"003000"}},
       kDefaults,
       {1, 3, 5}},
      {"log ending before midnight leaves D closed",
       {{"100000"}, {"120000"}, {"180000"}, {"233000"}},
       kDefaults,
       {1, 2}},
      {"C earlier than B opens only after B",
       {{"070000"}, {"080000"}, {"120000"}, {"130000"}},
       {"120000", "080000", "000000"},
       {2}},
      {"over 200 records closes the list at the next timed line",
       Join({{{"100000"}}, Repeat(10, {"", 18}), {{"", 18}}, {{"101500"}}, Repeat(3, {"", 18})}),
       kDefaults,
       {12}},
      {"200 records exactly do not",
       Join({{{"100000"}}, Repeat(10, {"", 19}), {{"101500"}}}),
       kDefaults,
       {}},
      // After line 1 the remaining 750 records would average 250 per list: B moves to 13:00.
      // At 13:00 two more lines have passed and the average is 248.
      {"average of 250 moves the opening to the next hour",
       Join({{{"100000"}, {"120000", 1}, {"123000", 1}, {"130000", 1}}, Repeat(39, {"", 18}),
             {{"", 4}}}),
       kDefaults,
       {3}},
      {"average just under 250 opens at once",
       Join({{{"100000"}, {"120000", 1}, {"123000", 1}, {"130000", 1}}, Repeat(39, {"", 18}),
             {{"", 3}}}),
       kDefaults,
       {1}},
  };
  for (const SplitCase& c : cases) {
    std::vector<ExtractLine> lines = Lines(c.lines);
    // The 4 is the house-ID width and has to match the four-digit IDs made by Lines.
    SplitIntoLists(lines, 4, c.starts);
    EXPECT_EQ(Marks(lines), c.marks) << c.what;
  }
}

TEST(Split, LineShorterThanSixCharactersCountsAsTimed) {
  // Each line equals the start time of every list, yet opens only the next one: B, C and D begin
  // on three lines in a row.
  std::vector<ExtractLine> lines{{"100000 NEWS"}, {"1"}, {"1"}, {"1"}};
  SplitIntoLists(lines, 4, {"1", "1", "1"});
  EXPECT_EQ(Marks(lines), (std::vector<std::size_t>{1, 2, 3}));
}

TEST(Split, WeightCountsTheFullLength) {
  // For width 4 the weight is (length - 32) div 5: 5 div 5 = 1 for a bare event line, 95 div 5 =
  // 19 for one with 18 carts.
  EXPECT_EQ(RecordWeight({std::string(37, 'x')}, 4), 1);
  EXPECT_EQ(RecordWeight({std::string(127, 'x')}, 4), 19);
  // 168 div 5 = 33, although such a line gives only 19 records once it is cut to 128 characters.
  EXPECT_EQ(RecordWeight({std::string(200, 'x')}, 4), 33);
  EXPECT_EQ(RecordWeight({std::string(30, 'x')}, 4), 0);  // truncating toward zero
}

}  // namespace
}  // namespace tb::listbld
