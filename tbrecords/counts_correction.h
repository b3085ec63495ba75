#pragma once
// A change of the play counts made with tbrecords, kept in the history as a correction: the
// counts named by the first digits of cassette.rpt's SHA-256 before and after.
#include <string>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/core/settings.h"

namespace tb::records_tool {

// `before` and `after` are cassette.rpt's bytes; `how` follows the counts after, when given.
void RecordCountsChange(const Settings& settings, const DateTime& now, std::string_view before,
                        std::string_view after, const std::string& how);

}  // namespace tb::records_tool
