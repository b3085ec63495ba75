#pragma once
// tbrecords on the day archive: its check, its prune, its index, and the days retention keeps.
#include <ostream>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "tbrecords/records_check.h"

namespace tb::records_tool {

// The day archive's files and chain, after an interrupted step is finished.
void AddHistoryCheck(const Settings& settings, CheckReport& report);
// Removes the days past TB_KEEP_DAYS (recorded as a correction). 0 done, 1 nothing to remove.
int PruneHistory(const Settings& settings, const DateTime& now, std::ostream& out);
// Rebuilds the day archive's index from its files. 0 done.
int ReindexHistory(const Settings& settings, std::ostream& out);
// The days past retention kept because their as-run log was never counted; empty for none.
std::string KeptDaysText(const Settings& settings, const DateTime& now);

}  // namespace tb::records_tool
