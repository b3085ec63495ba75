/*
 * Checks the small text helpers: the date and time spelled out from a fake clock, text placed by
 * its length or at a given column, and a prompt that waits for one key. The tables pair inputs
 * with expected texts and columns. Test names within a suite must differ, so the lambdas build
 * them from the data of each entry.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "screen/menurtns.h"
#include "tests/support/fakes.h"

namespace tb {
namespace {

using testing::FakeClock;
using testing::ScriptedKeyboard;

struct DateCase {
  DateTime when;
  std::string date;
  std::string time;
};

class ClockTexts : public ::testing::TestWithParam<DateCase> {};

TEST_P(ClockTexts, SpellOutTheDateAndTheHour) {
  FakeClock clock;
  clock.now = GetParam().when;
  EXPECT_EQ(DateText(clock), GetParam().date);
  EXPECT_EQ(TimeText(clock), GetParam().time);
}

// Hours 0 and 12 both read 12, told apart by am and pm; 13:07:59 gives 1:07 pm with the seconds
// dropped. Minutes keep two digits, days do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockTexts,
    ::testing::Values(DateCase{{1992, 3, 7, 0, 0, 0}, "March 7, 1992", "12:00 am"},
                      DateCase{{1991, 12, 25, 0, 5, 0}, "December 25, 1991", "12:05 am"},
                      DateCase{{1992, 1, 5, 9, 30, 0}, "January 5, 1992", "9:30 am"},
                      DateCase{{1992, 2, 29, 12, 0, 0}, "February 29, 1992", "12:00 pm"},
                      DateCase{{2026, 10, 31, 13, 7, 59}, "October 31, 2026", "1:07 pm"},
                      DateCase{{1999, 9, 10, 23, 59, 0}, "September 10, 1999", "11:59 pm"}),
    [](const auto& entry) {
      const DateTime& when = entry.param.when;
      char name[32];
      std::snprintf(name, sizeof name, "At%04d%02d%02d_%02d%02d", when.year, when.month, when.day,
                    when.hour, when.minute);
      return std::string(name);
    });

struct CenterCase {
  std::string text;
  int col;
  int startCol;
};

class CenterTexts : public ::testing::TestWithParam<CenterCase> {};

TEST_P(CenterTexts, StartsWhereTheLengthPutsIt) {
  const CenterCase& c = GetParam();
  Console console;
  console.SetColor(15, 4);
  CenterText(console, c.text, 11, c.col);
  EXPECT_FALSE(console.CursorVisible());
  EXPECT_EQ(console.CursorCol(), c.startCol + static_cast<int>(c.text.size()));
  EXPECT_EQ(testing::CheckText(console, 11, c.startCol, c.text, 15, 4), "");
  // Nothing may be written before the start: that cell keeps 0x07 and does not turn 0x4F.
  EXPECT_EQ(console.At(11, c.startCol - 1).attr, 0x07);
}

// Column 0 asks for centring, which starts at 40 - length / 2 in whole numbers: 33 characters
// start at 40 - 16 = 24, and 0 or 1 at 40. Column 5 is used as given.
INSTANTIATE_TEST_SUITE_P(
    Cases, CenterTexts,
    ::testing::Values(CenterCase{"", 0, 40}, CenterCase{"X", 0, 40}, CenterCase{"XY", 0, 39},
                      CenterCase{"Inform Engineering. Press ESCape.", 0, 24},
                      CenterCase{"Please enter the Password", 0, 28},
                      CenterCase{std::string(48, '='), 0, 16},
                      CenterCase{std::string(48, '='), 5, 5}),
    [](const auto& entry) {
      const CenterCase& centred = entry.param;
      return "Length" + std::to_string(centred.text.size()) +
             (centred.col ? "AtCol" + std::to_string(centred.col) : std::string("Centred"));
    });

TEST(WaitKeyAt, ShowsThePromptEndsTheLineAndReturnsTheKeyAsRead) {
  Console console;
  ScriptedKeyboard keyboard{'y', keys::F1};
  EXPECT_EQ(WaitKeyAt(console, keyboard, 5, 10, "Go on?"), 'y');
  EXPECT_EQ(testing::TextAt(console, 5, 10, 6), "Go on?");
  EXPECT_EQ(console.CursorRow(), 6);
  EXPECT_EQ(console.CursorCol(), 1);
  // An empty prompt still waits for a key and takes the next one in the script.
  EXPECT_EQ(WaitKeyAt(console, keyboard, 7, 1, ""), keys::F1);
}

}  // namespace
}  // namespace tb
