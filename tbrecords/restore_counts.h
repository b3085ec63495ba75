#pragma once
#include <iosfwd>

#include "platform/core/clock.h"
#include "platform/core/settings.h"

namespace tb::records_tool {

// Puts cassette.bak back as cassette.rpt after asking on `in` (y or yes). When the last save
// was the count of a log, that log's ledger entry goes in the same change, so the log reads
// as not counted again. cassette.bak stays as it is. Returns the exit status: 0 restored,
// 1 declined or nothing to restore.
// The restore is recorded in the history as a correction made at `now`.
int RestoreCounts(const Settings& settings, const DateTime& now, std::istream& in,
                  std::ostream& out);

}  // namespace tb::records_tool
