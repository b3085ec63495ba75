/*
 * Checks reading a number from the start of a text and rounding to whole numbers with ties to
 * even.
 */
#include <gtest/gtest.h>

#include <string>

#include "numbers/numeric_value.h"

namespace tb {
namespace {

TEST(NumericValue, LongestLeadingNumberWithBlanksSkipped) {
  struct Case {
    std::string text;
    double value;
  };
  // Blanks, tabs and line breaks are skipped even between digits, so "12 34" is 1234. An exponent
  // needs digits: "1E+" is 1. In "&o8" the 8 is no octal digit, which leaves 0.
  const Case cases[] = {
      {" 7 ", 7},        {"-2 ", -2},       {"+5", 5},          {"", 0},
      {"abc", 0},        {"12AB", 12},      {"1234AB", 1234},   {"12 34", 1234},
      {"\t4\n2", 42},    {"1000.4", 1000.4}, {"999.9", 999.9},  {"-.5", -0.5},
      {".", 0},          {"-", 0},          {"--5", 0},         {"1.5.2", 1.5},
      {"1.5E3", 1500},   {"1e-2", 0.01},    {"2D2", 200},       {"1E", 1},
      {"1E+", 1},        {"7 E 1", 70},     {"&H1F", 31},       {"&hff", 255},
      {"&O17", 15},      {"&o8", 0},        {"&H", 0},          {"&H1G", 1},
      {" & H 10", 16},   {"&X1", 0},        {"1,000", 1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    double rounded;
  };
  // 999.5 goes up to 1000 and 12.5 down to 12, both even. For -0.4 a negative zero would also
  // pass.
  const Case cases[] = {
      {12.5, 12},     {13.5, 14},   {1234.5, 1234}, {9999.4, 9999}, {999.5, 1000},
      {1000.4, 1000}, {-2.5, -2},   {-3.5, -4},     {-0.4, 0},      {7.51, 8},
      {0.5, 0},       {1.5, 2},     {-1.2, -1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

}  // namespace
}  // namespace tb
