#pragma once
// After the day's lists are found: the printer wait, then one pull list per list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/progress_line.h"
#include "pickprt/devices.h"

namespace tb::pickprt {

// Prints the pages. When the operator skipped printing or no list was found, that message is
// on the screen and its place is returned.
std::optional<common::ScreenSpan> PrintPullLists(Devices& devices, const std::vector<std::string>& listNames,
                    std::string_view dayName, common::ProgressLine& progress);

}  // namespace tb::pickprt
