#pragma once
#include "task_kit/app.h"

namespace tb {

// Main menu entry 2: prints B:ASRUN.LOG and counts every cassette's plays.
void AsRunPrintout(App& app);

}  // namespace tb
