#pragma once
// The one-line refusal of LISTBLD and PICKPRT: the screen cleared, the message at the top
// left followed by "  Program aborted." and the bell character, no line end.
#include <string_view>

#include "common/progress_line.h"

namespace tb {
class Console;
}

namespace tb::common {

// Returns the cells the line stands on.
ScreenSpan ShowAbortMessage(Console& console, std::string_view message);

}  // namespace tb::common
