#pragma once
// After the day's lists are found: the printer wait, then one pull list per list.
#include <string>
#include <string_view>
#include <vector>

#include "common/progress_line.h"
#include "pickprt/devices.h"

namespace tb::pickprt {

// Says whether pages were printed; false when the operator skipped printing or no list was
// found, each with its message on the screen.
bool PrintPullLists(Devices& devices, const std::vector<std::string>& listNames,
                    std::string_view dayName, common::ProgressLine& progress);

}  // namespace tb::pickprt
