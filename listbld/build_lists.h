#pragma once
// A normal LISTBLD run: the day's extract read, split and written as playlists.
#include <optional>
#include <string>

#include "common/progress_line.h"
#include "listbld/split.h"
#include "platform/core/drives.h"

namespace tb {
class Console;
}

namespace tb::listbld {

// Builds the day's lists. When it cannot, a one-line message (with the bell) stands on the
// cleared screen, no list has been written or deleted, and the message's place is returned.
std::optional<common::ScreenSpan> BuildLists(Console& console, const dos::Drives& drives,
                                             const std::string& dayName,
                                             const StartTimes& startTimes,
                                             common::ProgressLine& progress);

}  // namespace tb::listbld
