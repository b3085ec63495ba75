/*
 * Pins down the log-date helpers with literal dates, so no result depends on the clock. Text goes
 * in through ParseLogDate or ReadDateOption, and the dates that come out are compared as
 * LogDateText prints them, which tests parser and formatter together.
 */
#include <gtest/gtest.h>

#include "station/log_date/log_date.h"

namespace tb::station {
namespace {

using std::chrono::sys_days;

// The parse result is dereferenced unchecked, so pass only text that ParseLogDate accepts;
// refusals are tested through ReadDateOption.
sys_days Date(const char* text) { return *ParseLogDate(text); }

TEST(LogDate, TheComingDateOfTheDayTodayIncluded) {
  const struct {
    const char* from;
    const char* day;
    const char* date;
  } cases[] = {
      {"12-30-2026", "WED", "12-30-2026"},  // today is one
      {"12-30-2026", "TUE", "01-05-2027"},  // past the year's end
      {"12-30-2026", "THU", "12-31-2026"},
      {"02-26-2024", "THU", "02-29-2024"},  // a leap day
      {"03-15-1991", "MON", "03-18-1991"},
      {"03-17-1991", "MON", "03-18-1991"},  // Sunday to Monday
      {"03-15-1991", "XMAS", "03-15-1991"},  // a special day's lists: today
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LogDateText(ComingDate(Date(c.from), c.day)), c.date) << c.from << " " << c.day;
  }
}

TEST(LogDate, DateOptionsRefusedSayWhy) {
  const struct {
    const char* text;
    const char* refusal;  // empty: taken
  } cases[] = {
      {"02-29-2024", ""},
      {"01-01-1980", ""},
      {"12-31-2099", ""},
      {"3-15-1991", "--date needs MM-DD-YYYY"},
      {"03/15/1991", "--date needs MM-DD-YYYY"},
      {"+3-15-1991", "--date needs MM-DD-YYYY"},
      {"", "--date needs MM-DD-YYYY"},
      {"02-29-2025", "--date: no such date from 1980 to 2099: 02-29-2025"},
      {"04-31-2026", "--date: no such date from 1980 to 2099: 04-31-2026"},
      {"00-10-2026", "--date: no such date from 1980 to 2099: 00-10-2026"},
      {"12-31-1979", "--date: no such date from 1980 to 2099: 12-31-1979"},
      {"01-01-2100", "--date: no such date from 1980 to 2099: 01-01-2100"},
  };
  for (const auto& c : cases) {
    DateOption option = ReadDateOption(c.text);
    EXPECT_EQ(option.refusal, c.refusal) << c.text;
    // A date and a refusal exclude each other: the date must be present exactly when the expected
    // refusal is the empty text.
    EXPECT_EQ(option.date.has_value(), *c.refusal == '\0') << c.text;
    if (option.date) {
      // Printing the date back shows that the month, day and year were each read from the right
      // place.
      EXPECT_EQ(LogDateText(*option.date), c.text);
    }
  }
}

TEST(LogDate, AnotherWeekdaysDateIsNamed) {
  EXPECT_EQ(OtherWeekday(Date("03-15-1991"), "MON"), "03-15-1991 is a FRIDAY");
  EXPECT_EQ(OtherWeekday(Date("03-18-1991"), "MON"), "");
  // XMAS names no weekday, so no date can disagree with it and the answer stays empty.
  EXPECT_EQ(OtherWeekday(Date("03-15-1991"), "XMAS"), "");
}

}  // namespace
}  // namespace tb::station
