/*
 * Checks that NumberForm writes a blank or a minus, the digits and one closing blank, so 12 takes
 * four characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "numbers/number_form.h"

namespace tb {
namespace {

TEST(NumberForm, SignDigitsAndOneTrailingBlank) {
  struct Case {
    long long value;
    std::string text;
  };
  const Case cases[] = {
      {0, " 0 "},          {12, " 12 "},         {-3, "-3 "},
      {32767, " 32767 "},  {-32768, "-32768 "},  {1000, " 1000 "},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberForm(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace tb
