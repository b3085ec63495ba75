#pragma once
// The numeric value of a text as tbutil reads count lines and typed cassette numbers: blanks
// (space, tab, line feed) anywhere are skipped, the longest leading decimal number (sign,
// digits, point and fraction, exponent E or D) is taken, &H and &O start hexadecimal and octal
// numbers, and a text without a number is 0.
#include <string_view>

namespace tb {

double NumericValue(std::string_view text);

// The text, blanks aside, is one number of that form and nothing else ("12.5", "&H1F", " 4 0 ";
// not "", "abc", "12x").
bool IsNumberText(std::string_view text);

// To the nearest integer, halves to the even neighbour (12.5 gives 12, 13.5 gives 14).
double RoundHalfEven(double value);

}  // namespace tb
