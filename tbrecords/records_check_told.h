#pragma once
// What `tbrecords check` tells beyond its lines: its result in the metrics (TB_METRICS), and
// an alert (TB_ALERT) when the records are not whole.
#include "platform/core/settings.h"
#include "tbrecords/records_check.h"

namespace tb::records_tool {

void TellOfRecordsCheck(const Settings& settings, const CheckReport& report);

}  // namespace tb::records_tool
