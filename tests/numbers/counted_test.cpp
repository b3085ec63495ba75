/*
 * Checks that Counted joins number and noun and adds an s unless the number is exactly 1.
 */
#include "numbers/counted.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

TEST(Counted, OneTakesTheSingularEveryOtherCountThePlural) {
  EXPECT_EQ(Counted(1, "log"), "1 log");
  EXPECT_EQ(Counted(0, "log"), "0 logs");
  EXPECT_EQ(Counted(2, "play"), "2 plays");
  EXPECT_EQ(Counted(-1, "play"), "-1 plays");
}

}  // namespace
}  // namespace tb
