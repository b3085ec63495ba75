#pragma once
// The date the station's simulators give a day's log: a real date of the PC's calendar (1980
// to 2099), written mm-dd-yyyy as on their command lines and in the sign-off line, and the
// weekday it falls on. traffic-sim's program log and tapebank-sim's as-run log of a day follow
// the one rule, so that the day's logs, its playlists and RECONCILE agree on the date.
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/clock.h"

namespace tb::station {

// The day codes, Monday first.
inline constexpr std::array<std::string_view, 7> kDayCodes = {"MON", "TUE", "WED", "THU",
                                                              "FRI", "SAT", "SUN"};

// "MONDAY" for "MON"; empty for anything that is no day code.
std::string_view DayName(std::string_view dayCode);

// "02-29-2024" as a date; none for a malformed text or a date that does not exist
// ("13-45-2026", "02-29-2025") or lies outside 1980 to 2099.
std::optional<std::chrono::sys_days> ParseLogDate(std::string_view text);
std::string LogDateText(std::chrono::sys_days date);

// The value of a --date option: the date, or the message that refuses it ("--date needs
// MM-DD-YYYY" for another form, "--date: no such date from 1980 to 2099: 02-29-2025").
struct DateOption {
  std::optional<std::chrono::sys_days> date;
  std::string refusal;
};
DateOption ReadDateOption(std::string_view text);

// The day code of the date's weekday ("WED" for 12-30-2026).
std::string_view DayCodeOf(std::chrono::sys_days date);

// The date of a day's log when none is given: the first date from `from` on, `from` itself
// included, that falls on the day code's weekday; `from` for a day that is no weekday code
// (a special day's lists).
std::chrono::sys_days ComingDate(std::chrono::sys_days from, std::string_view dayCode);

// What to say of a date given for a day's log that falls on another weekday:
// "03-15-1991 is a FRIDAY"; empty when they agree or the day is no weekday code.
std::string OtherWeekday(std::chrono::sys_days date, std::string_view dayCode);

// The clock's day as a date, and a date as the clock's midnight.
std::chrono::sys_days DateOf(const DateTime& time);
DateTime MidnightOf(std::chrono::sys_days date);

}  // namespace tb::station
