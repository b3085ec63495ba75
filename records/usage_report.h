#pragma once
#include "task_kit/app.h"

namespace tb {

// Main menu entry 5: prints TB_USAGE.RPT and offers to delete it.
void UsageReportPrintout(App& app);

}  // namespace tb
