#pragma once
// Air dates as the day archive names its folders and the reports take them: YYYY-MM-DD.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/clock.h"

namespace tb::history {

std::string IsoDate(std::chrono::sys_days date);
// The date of "2026-12-30"; none for another form or a date that does not exist.
std::optional<std::chrono::sys_days> ParseIsoDate(std::string_view text);
// The clock's day.
std::chrono::sys_days DayOf(const DateTime& time);
// "2026-12-30T18:04:05".
std::string IsoMoment(const DateTime& time);

}  // namespace tb::history
