#pragma once
// The day on the command line of the station's own tools (tapebank-sim, RECONCILE): it names
// files such as ?-<day>.LST, so it is only ever letters, digits, '-' or '_', 1 to 8 of them:
// never a path, a wildcard, a drive or an extension.
#include <string_view>

namespace tb::common {

bool IsDayArgument(std::string_view day);

}  // namespace tb::common
