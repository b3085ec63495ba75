#pragma once
// What the menu program leaves in the metrics (TB_METRICS) when it ends, after whatever task
// it ran (a printout, the daily job through entry M): the printer's last status byte and the
// plays counted in cassette.rpt.
#include "task_kit/app.h"

namespace tb::unattended {

void UpdateMenuMetrics(App& app);

}  // namespace tb::unattended
