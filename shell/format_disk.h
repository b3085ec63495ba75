#pragma once
#include "task_kit/app.h"

namespace tb {

// Main menu entry 7: not available; says so for three seconds and comes back.
void FormatDisk(App& app);

}  // namespace tb
