#pragma once
#include <iosfwd>

#include "platform/core/settings.h"

namespace tb::records_tool {

// Puts cassette.bak back as cassette.rpt after asking on `in` (y or yes). When the last save
// was the count of a log, that log's ledger entry goes in the same change, so the log reads
// as not counted again. cassette.bak stays as it is. Returns the exit status: 0 restored,
// 1 declined or nothing to restore.
int RestoreCounts(const Settings& settings, std::istream& in, std::ostream& out);

}  // namespace tb::records_tool
