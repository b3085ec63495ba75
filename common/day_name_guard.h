#pragma once
// The day name becomes part of file names (EXT-<day>.DAT, A-<day>.LST ...); one holding a
// path separator or a dot could name a file elsewhere or of another kind, so it is refused
// before any file is touched.
#include <optional>
#include <string_view>

#include "common/progress_line.h"

namespace tb {
class Console;
}

namespace tb::common {

bool IsSafeDayName(std::string_view dayName);

// Shows the refusal (an abort message) for an unsafe day name; returns where it stands, or
// nothing for a safe name.
std::optional<ScreenSpan> RefuseUnsafeDayName(Console& console, std::string_view dayName);

}  // namespace tb::common
