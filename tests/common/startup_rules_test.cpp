// Program name, command line, numbers, output switch, day-name guard.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/day_name_guard.h"
#include "common/decimal_value.h"
#include "common/program_name.h"
#include "common/progress_line.h"
#include "platform/terminal/console.h"

namespace tb::common {
namespace {

TEST(ProgramName, FromTheStartingPath) {
  // The name is what follows the last slash, cut at its first dot and to 12 characters. The dot in
  // the directory tb.d does not count. The 200-character directory is longer than the limit of 80,
  // yet the name behind it must survive.
  const struct {
    std::string path;
    std::size_t limit;
    std::string name;
  } cases[] = {
      {"LISTBLD", 128, "LISTBLD"},
      {"/opt/tb/bin/LISTBLD", 128, "LISTBLD"},
      {"./bin/LISTBLD.EXE", 128, "LISTBLD"},
      {"/opt/tb.d/bin/PICKPRT", 80, "PICKPRT"},
      {"/x/ABCDEFGHIJKLMNOP", 128, "ABCDEFGHIJKL"},
      {"/x/NAME.ONE.TWO", 128, "NAME"},
      {"/" + std::string(200, 'd') + "/PICKPRT", 80, "PICKPRT"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgramName(c.path, c.limit), c.name) << c.path;
  EXPECT_EQ(SetupFileName("LISTBLD"), "LISTBLD.VAL");
  // The name already fills 12 characters, so no extension is added.
  EXPECT_EQ(SetupFileName("ABCDEFGHIJKL"), "ABCDEFGHIJKL");
}

// The argument is put in upper case and cut to four characters before it is compared, so HELPME
// counts as HELP and SETUPX as SETU. SET is too short to match and becomes a day name. No argument
// and two arguments both give help, but one empty argument is a day with an empty name.
TEST(CommandLine, OneArgumentOfWhichFourCharactersCount) {
  using K = CommandLine::Kind;
  const struct {
    std::vector<std::string> args;
    K kind;
    std::string day;
  } cases[] = {
      {{}, K::Help, ""},
      {{"MON", "TUE"}, K::Help, ""},
      {{"help"}, K::Help, ""},
      {{"HELPME"}, K::Help, ""},
      {{"setup"}, K::Setup, ""},
      {{"SETUPX"}, K::Setup, ""},
      {{"SET"}, K::Day, "SET"},
      {{"mon"}, K::Day, "MON"},
      {{"MONDAY"}, K::Day, "MOND"},
      {{""}, K::Day, ""},
  };
  for (const auto& c : cases) {
    const CommandLine cl = ClassifyCommandLine(c.args);
    EXPECT_EQ(cl.kind, c.kind) << ::testing::PrintToString(c.args);
    EXPECT_EQ(cl.dayName, c.day) << ::testing::PrintToString(c.args);
  }
}

// Blanks may lead but not trail, and a sign needs a digit after it. Values must fit 16 bits, so
// -32768 converts while 32768 gives no value, as does a number too long for an int.
TEST(DecimalValue, LeadingBlanksAndSignOnly) {
  const struct {
    std::string text;
    std::optional<int> value;
  } cases[] = {
      {"12", 12},      {" 7", 7},        {"-3", -3},          {"+5", 5},  {"0", 0},
      {"", std::nullopt},  {" ", std::nullopt},  {"12A", std::nullopt}, {"1 ", std::nullopt},
      {"-", std::nullopt}, {"32767", 32767}, {"-32768", -32768}, {"32768", std::nullopt},
      {"99999999999", std::nullopt},
  };
  // The quotes make blanks visible in a failure message.
  for (const auto& c : cases) EXPECT_EQ(DecimalValue(c.text), c.value) << "'" << c.text << "'";
}

TEST(OutputEnabled, SixteenBitProductNotZero) {
  EXPECT_TRUE(OutputEnabled({1, 1}));
  // The product is -6; a negative one still enables output, because the test is for zero and not
  // for sign.
  EXPECT_TRUE(OutputEnabled({-3, 2}));
  EXPECT_FALSE(OutputEnabled({0, 5}));
  EXPECT_FALSE(OutputEnabled({5, 0}));
  EXPECT_FALSE(OutputEnabled({256, 256}));  // 65536 is 0 in 16 bits
}

TEST(ProgressLine, WritesOnlyWhenEnabled) {
  Console console;
  ProgressLine off(console, {0, 3}, false);
  off.Show(0, "Writing A     Events");
  off.Blank(21);
  EXPECT_EQ(console.RowText(3), std::string(80, ' '));

  ProgressLine on(console, {5, 3}, true);
  on.Show(0, "Writing A     Events");
  // Offset 10 from column 5 puts the count in columns 15 to 17, inside the five blanks left
  // between A and Events, so the surrounding words stay.
  on.Show(10, " 12");
  EXPECT_EQ(console.RowText(3).substr(0, 25), "    Writing A  12 Events ");
  // One cell more than the 20 characters of the text.
  on.Blank(21);
  EXPECT_EQ(console.RowText(3), std::string(80, ' '));
}

TEST(ProgressLine, ClosingBlanksLeaveTheEndMessageReadable) {
  // Row 1, columns 1 to 42. Blanks starting in column 42 would wipe the message's last cell, so
  // none are written; from column 43 they may be.
  const ScreenSpan kTopMessage{1, 1, 42};
  const struct {
    const char* what;
    bool enabled;
    Coordinates at;
    std::optional<ScreenSpan> message;
    int row, col;  // where the blanks start; row 0: none written
  } cases[] = {
      {"no message", true, {5, 3}, std::nullopt, 3, 5},
      {"off", false, {5, 3}, std::nullopt, 0, 0},
      {"over the message", true, {1, 1}, kTopMessage, 0, 0},
      {"touching its last cell", true, {42, 1}, kTopMessage, 0, 0},
      {"right of it", true, {43, 1}, kTopMessage, 1, 43},
      {"off the screen: at the cursor, after the message", true, {0, 3}, kTopMessage, 1, 43},
  };
  for (const auto& c : cases) {
    Console console;
    // Filling the screen with a visible character shows where blanks were written; on an empty
    // screen they would go unnoticed.
    for (int row = 1; row <= kRows; ++row) console.WriteAt(row, 1, std::string(80, '#'));
    if (c.message) console.WriteAt(c.message->row, c.message->col, std::string(42, 'M'));
    std::vector<std::string> want;
    for (int row = 1; row <= kRows; ++row) want.push_back(console.RowText(row));
    // Screen positions count from 1 and the strings from 0. Row 0 leaves the expectation
    // untouched, so the screen must not change at all.
    if (c.row) want[c.row - 1].replace(c.col - 1, 20, std::string(20, ' '));
    BlankProgressLineAtEnd(console, c.enabled, c.at, 20, c.message);
    for (int row = 1; row <= kRows; ++row) {
      EXPECT_EQ(console.RowText(row), want[row - 1]) << c.what << ", row " << row;
    }
  }
}

TEST(DayNameGuard, RefusesSeparatorsAndDots) {
  // An empty name passes this check, as does a hyphen; it looks at separators and dots.
  for (const std::string day : {"MON", "", "MOND", "M-1"}) EXPECT_TRUE(IsSafeDayName(day)) << day;
  for (const std::string day : {"../X", "/TMP", "A\\B", ".", "M.N"}) {
    EXPECT_FALSE(IsSafeDayName(day)) << day;
  }
  Console console;
  console.WriteAt(10, 1, "left over");
  // True means the name was refused and the caller has to stop.
  EXPECT_TRUE(RefuseUnsafeDayName(console, "../X"));
  EXPECT_EQ(console.RowText(1),
            "Day name ../X cannot name a file (no /, \\ or . allowed).  Program aborted." +
                std::string(6, ' '));
  // The refusal clears the whole screen before its message, so older text must be gone.
  EXPECT_EQ(console.RowText(10), std::string(80, ' '));
  EXPECT_EQ(console.BellCount(), 1);
}

}  // namespace
}  // namespace tb::common
