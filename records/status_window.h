#pragma once
// The red window in which the as-run printout shows what it is doing.
#include <string_view>

#include "platform/terminal/console.h"

namespace tb {

void StatusWindow(Console& console);

// Bright white on red, centred on row 11, over the last status text (all are 38 wide).
void ShowStatus(Console& console, std::string_view text);

}  // namespace tb
