#pragma once
// The date a log is sent with: a real date of the PC's calendar (1980 to 2099) in the sign-off
// line's mm-dd-yyyy, and the weekday it falls on.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tb::station {

// "02-29-2024" as a date; none for a malformed text or a date that does not exist
// ("13-45-2026", "02-29-2025") or lies outside 1980 to 2099.
std::optional<std::chrono::sys_days> ParseLogDate(std::string_view text);
std::string LogDateText(std::chrono::sys_days date);

// The day code of the date's weekday ("WED" for 12-30-2026).
std::string_view DayCodeOf(std::chrono::sys_days date);

// The first date from `from` on, `from` itself included, that falls on the day code's weekday.
std::chrono::sys_days ComingDate(std::chrono::sys_days from, std::string_view dayCode);

}  // namespace tb::station
