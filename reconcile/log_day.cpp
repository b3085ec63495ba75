/*
 * Finds the log's date by feeding records to one LogDate until it has a day, then turns that date
 * into a weekday code and compares it with the day asked for. OtherDay gives a code only for a
 * proven mismatch; whatever cannot be decided gives none.
 */
#include "reconcile/log_day.h"

#include <chrono>

#include "days/day_table.h"

namespace tb::reconcile {

asrun::LogDate FirstLogDate(const std::vector<asrun::Record>& log) {
  asrun::LogDate date;
  for (const asrun::Record& record : log) {
    date.Update(record);
    if (date.Day()) break;
  }
  return date;
}

std::optional<std::string_view> DayCodeOf(const asrun::CalendarDay& day) {
  if (day.year < 0 || day.year > 99) return std::nullopt;
  int year = asrun::LogYear(day.year);
  std::chrono::year_month_day date{std::chrono::year(year),
                                   std::chrono::month(static_cast<unsigned>(day.month)),
                                   std::chrono::day(static_cast<unsigned>(day.day))};
  if (!date.ok()) return std::nullopt;
  // ISO numbers run from Monday 1 to Sunday 7, so taking 1 off gives an index of 0 to 6. This
  // relies on kDays starting with Monday.
  unsigned monday = std::chrono::weekday(std::chrono::sys_days(date)).iso_encoding() - 1;
  return kDays[monday].code;
}

std::optional<std::string_view> OtherDay(const asrun::LogDate& date, std::string_view day) {
  bool weekday = false;
  for (const Day& d : kDays) weekday = weekday || d.code == day;
  if (!weekday || !date.Day()) return std::nullopt;
  std::optional<std::string_view> own = DayCodeOf(*date.Day());
  if (!own || *own == day) return std::nullopt;
  return own;
}

}  // namespace tb::reconcile
