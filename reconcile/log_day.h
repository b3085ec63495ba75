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

// The day code (MON to SUN) of a log date, its year by asrun::LogYear as the archive takes it;
// none for a date that does not exist.
std::optional<std::string_view> DayCodeOf(const asrun::CalendarDay& day);

// The log's own day code when it is a weekday other than `day`; none when they agree, when the
// log has no date, or when `day` is no weekday code (a special day's lists).
std::optional<std::string_view> OtherDay(const asrun::LogDate& date, std::string_view day);

}  // namespace tb::reconcile
