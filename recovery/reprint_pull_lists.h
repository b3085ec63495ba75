#pragma once
#include "task_kit/app.h"

namespace tb {

// Main menu entry 4: prints a day's pull lists again.
void ReprintPullLists(App& app);

}  // namespace tb
