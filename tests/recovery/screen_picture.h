#pragma once
// Whole-screen pictures for comparisons: the characters of all 25 rows (box lines as their
// glyphs) and, separately, the colours of every cell as one letter each.
#include <cstdint>
#include <map>
#include <string>

#include "platform/console.h"

namespace tb::testing {

// 25 lines of 80 characters; code page 437 box lines become UTF-8 glyphs.
std::string ScreenText(const Console& console);

// 25 lines of 80 letters, one per cell: the legend's letter for the cell's attribute byte,
// '?' for an attribute the legend lacks.
std::string ScreenColours(const Console& console, const std::map<std::uint8_t, char>& legend);

}  // namespace tb::testing
