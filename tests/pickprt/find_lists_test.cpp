/*
 * Checks that FindLists gives a day's playlist files from the letter A up to the first letter
 * missing, in upper case however they are written on disk.
 */
#include "pickprt/find_lists.h"

#include <gtest/gtest.h>

#include "tests/support/fakes.h"

namespace tb::testing {
namespace {

TEST(FindLists, TakesAnUnbrokenRunFromA) {
  struct Case {
    std::vector<std::string> present;
    std::vector<std::string> found;
  } cases[] = {
      {{"A-MON.LST", "B-MON.LST", "C-MON.LST", "D-MON.LST"},
       {"A-MON.LST", "B-MON.LST", "C-MON.LST", "D-MON.LST"}},
      {{"A-MON.LST", "C-MON.LST"}, {"A-MON.LST"}},
      {{"B-MON.LST", "C-MON.LST", "A-TUE.LST"}, {}},
      {{"a-mon.lst", "B-Mon.LST"}, {"A-MON.LST", "B-MON.LST"}},  // found whatever their case
      {{"A-MON.LST", "B-MON.LST", "C-MON.LST", "D-MON.LST", "E-MON.LST"},
       {"A-MON.LST", "B-MON.LST", "C-MON.LST", "D-MON.LST", "E-MON.LST"}},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh directory; files left from an earlier one could fill the gap it
    // tests.
    StationDir station;
    for (const std::string& name : c.present) station.Write(name, "");
    EXPECT_EQ(pickprt::FindLists(station.Drives(), "MON"), c.found) << c.present.size();
  }
}

}  // namespace
}  // namespace tb::testing
