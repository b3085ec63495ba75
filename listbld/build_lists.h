#pragma once
// A normal LISTBLD run: the day's extract read, split and written as playlists.
#include <string>

#include "listbld/split.h"

namespace tb {
class Console;
}
namespace tb::common {
class ProgressLine;
}

namespace tb::listbld {

// Builds the day's lists. Says whether it did; when not, a one-line message (with the bell)
// stands on the cleared screen and no list has been written or deleted.
bool BuildLists(Console& console, const std::string& dayName, const StartTimes& startTimes,
                common::ProgressLine& progress);

}  // namespace tb::listbld
