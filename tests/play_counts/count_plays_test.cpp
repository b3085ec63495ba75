// Which cassette a play of the as-run log counts for: the text first, then the number's range.
#include "play_counts/count_plays.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/error.h"
#include "tests/support/station_records.h"

namespace tb::asrun {
namespace {

using namespace testing;

TEST(CountPlays, TextTestThenNumberRange) {
  struct Case {
    std::string cassette;
    int counted;  // the cassette that gains a play; 0 none; -1 error 9
  };
  const Case cases[] = {
      {"1234", 1234}, {" 1234", 0},   {"", 0},         {"ABCD", 0},     {"0999", 0},
      {"1000", 1000}, {"9999", 9999}, {"1234AB", 1234}, {"12 34", 1234}, {"999.5", 1000},
      {"1E3", 1000},  {"5", -1},      {"123", -1},     {"10000", -1},   {"99999999", 0},
  };
  for (const Case& c : cases) {
    PlayCounts counts;
    PlayFields f;
    f.cassette = c.cassette;
    f.error1 = 0x31;  // a skipped cassette counts as played
    int error = 0;
    try {
      CountPlays({Play(f), testing::DateRecord(0x03, 0x15, 0x91)}, counts);
    } catch (const Error& e) {
      error = e.number();
    }
    PlayCounts expected;
    if (c.counted > 0) expected.AddPlay(c.counted);
    EXPECT_EQ(error, c.counted < 0 ? err::SubscriptOutOfRange : 0) << '"' << c.cassette << '"';
    EXPECT_EQ(counts, expected) << '"' << c.cassette << '"';
  }
}

}  // namespace
}  // namespace tb::asrun
