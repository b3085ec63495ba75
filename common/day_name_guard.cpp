/*
 * Looks for the first slash, backslash or dot in the name; finding none, it shows nothing and
 * returns nullopt. An empty name passes this check.
 */
#include "common/day_name_guard.h"

#include <string>

#include "common/abort_message.h"

namespace tb::common {

bool IsSafeDayName(std::string_view dayName) {
  return dayName.find_first_of("/\\.") == std::string_view::npos;
}

std::optional<ScreenSpan> RefuseUnsafeDayName(Console& console, std::string_view dayName) {
  if (IsSafeDayName(dayName)) return std::nullopt;
  return ShowAbortMessage(console, "Day name " + std::string(dayName) +
                                       " cannot name a file (no /, \\ or . allowed).");
}

}  // namespace tb::common
