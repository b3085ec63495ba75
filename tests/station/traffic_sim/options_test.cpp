/*
 * Checks what ParseOptions accepts, refuses and fills in. Today's date is an argument, here
 * Wednesday 12-30-2026, so the clock plays no part. One table compares refusal texts, and the
 * later tests look at the resulting plan. Day and date complete each other: a day alone gets its
 * coming date, a date alone gives its weekday, and a pair that disagrees is kept with a note.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "station/traffic_sim/options.h"

namespace tb::station {
namespace {

struct OptionsCase {
  std::vector<std::string> args;
  std::string error;  // empty: accepted
};

// Why the options make no sense; empty when they are accepted.
std::string Refusal(const std::vector<std::string>& args) {
  // Only invalid_argument counts as a refusal; another exception type passes through and fails the
  // test.
  try {
    ParseOptions(args, "12-30-2026");
    return "";
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
}

class OptionsTable : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OptionsTable, AcceptsOrSaysWhy) { EXPECT_EQ(Refusal(GetParam().args), GetParam().error); }

INSTANTIATE_TEST_SUITE_P(
    Sim, OptionsTable,
    ::testing::Values(
        OptionsCase{{}, ""}, OptionsCase{{"--day", "fri", "--fast", "--once"}, ""},
        OptionsCase{{"--day", "FRIDAY"}, "--day: not a day code: FRIDAY"},
        OptionsCase{{"--date", "3-15-1991"}, "--date needs MM-DD-YYYY"},
        OptionsCase{{"--programs", "0"}, "--programs needs a number from 1"},
        OptionsCase{{"--rate", "12x"}, "--rate needs bytes per second"},
        OptionsCase{{"--delay"}, "--delay needs milliseconds"},
        OptionsCase{{"--fault", "noise"}, "--fault: unknown fault noise"},
        OptionsCase{{"--device", "/dev/ttyUSB0", "--link", "COM1"},
                    "--link is for the pseudo-terminal, not --device"},
        OptionsCase{{"-x"}, "unknown option -x"}),
    // The options' letters and digits, a word apart: day_fri_fast_once.
    [](const auto& entry) {
      // GoogleTest needs names that are unique and free of punctuation, so two cases must not
      // differ in punctuation alone.
      std::string name;
      for (const std::string& arg : entry.param.args) {
        if (!name.empty()) name += '_';
        for (char c : arg) {
          // isalnum is undefined for negative values, hence the cast.
          if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        }
      }
      // An empty test name is not allowed, and the case without arguments would produce one.
      return name.empty() ? std::string("NoOptions") : name;
    });

TEST(SimOptions, TakeWhatTheyAreGiven) {
  const SimOptions o = ParseOptions({"--day", "sat", "--programs", "5", "--seed", "9", "--rate",
                                     "120", "--delay", "0", "--fault", "ignore-xoff", "--fault",
                                     "after-end", "--link", "./COM1"},
                                    "12-30-2026");
  EXPECT_EQ(o.plan.day, "SAT");
  EXPECT_EQ(o.plan.date, "01-02-2027");  // the Saturday after Wednesday 12-30-2026
  EXPECT_EQ(o.plan.programs, 5);
  EXPECT_EQ(o.plan.seed, 9u);
  EXPECT_EQ(o.bytesPerSecond, 120);
  EXPECT_EQ(o.delayMs, 0);
  // Repeated --fault options add up and the last does not replace the first; switches that were
  // not named stay off.
  EXPECT_TRUE(o.ignoreXoff && o.plan.afterEnd && !o.plan.longLine && !o.once);
  EXPECT_EQ(o.link, "./COM1");
}

TEST(SimOptions, TheDateFallsOnTheDayOfTheLog) {
  const struct {
    std::vector<std::string> args;
    const char* day;
    const char* date;
    const char* note;
  } cases[] = {
      {{}, "MON", "01-04-2027", ""},                    // the coming Monday
      {{"--day", "wed"}, "WED", "12-30-2026", ""},      // today is one
      {{"--date", "03-15-1991"}, "FRI", "03-15-1991", ""},
      {{"--date", "02-29-2024"}, "THU", "02-29-2024", ""},
      {{"--day", "MON", "--date", "03-15-1991"}, "MON", "03-15-1991",
       "03-15-1991 is a FRIDAY; sent as MONDAY's log, as --day asks"},
  };
  for (const auto& c : cases) {
    // Asking for the refusal first stops the test with its text, where the call below would throw.
    ASSERT_EQ(Refusal(c.args), "");
    const SimOptions o = ParseOptions(c.args, "12-30-2026");
    EXPECT_EQ(o.plan.day, c.day) << c.date;
    EXPECT_EQ(o.plan.date, c.date);
    EXPECT_EQ(o.note, c.note);
  }
  // These have the right form but name no day in the range, so they get a different message from
  // 3-15-1991, which fails on its form.
  for (const char* impossible : {"13-45-2026", "02-29-2025", "04-31-2026", "00-10-2026",
                                 "01-01-1979", "01-01-2100"}) {
    EXPECT_EQ(Refusal({"--date", impossible}),
              std::string("--date: no such date from 1980 to 2099: ") + impossible);
  }
}

}  // namespace
}  // namespace tb::station
