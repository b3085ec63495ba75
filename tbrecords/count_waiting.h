#pragma once
#include <iosfwd>

#include "platform/core/settings.h"

namespace tb::records_tool {

// Counts every log whose plays wait in the ledger, as the next as-run printout would, and says
// which. Returns 0 when none waits any more (none waited, or all were counted), 1 when a log
// still waits (its copy is not in the archive). A cassette.rpt that cannot be used raises its
// error, with nothing changed.
int CountWaiting(const Settings& settings, std::ostream& out);

}  // namespace tb::records_tool
