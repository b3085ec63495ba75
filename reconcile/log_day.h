#pragma once
// Which day a log is of: the date of its first record that carries one, and that date's
// weekday, to tell a log of another day from the day's own.
#include <optional>
#include <string_view>
#include <vector>

#include "asrun/log_date.h"
#include "record_layouts/asrun_record.h"

namespace tb::reconcile {

asrun::LogDate FirstLogDate(const std::vector<asrun::Record>& log);

// The day code (MON to SUN) of a log date, the two-digit years 80-99 taken as 1980-1999 and
// 00-79 as 2000-2079; none for a date that does not exist.
std::optional<std::string_view> DayCodeOf(const asrun::CalendarDay& day);

// The log's own day code when it is a weekday other than `day`; none when they agree, when the
// log has no date, or when `day` is no weekday code (a special day's lists).
std::optional<std::string_view> OtherDay(const asrun::LogDate& date, std::string_view day);

}  // namespace tb::reconcile
