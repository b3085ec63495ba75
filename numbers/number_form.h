#pragma once
// How tbutil prints an integer on the screen, the printer or a text file: a space for zero and
// positive values or "-" for negative ones, the digits, and one trailing space (" 12 ", "-3 ").
#include <string>

namespace tb {

std::string NumberForm(long long value);

}  // namespace tb
