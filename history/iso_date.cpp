/*
 * Converts between calendar days, clock times and their fixed-width text, whose zero-padded fields
 * make text order the same as date order for four-digit years.
 */
#include "history/iso_date.h"

#include <cstdio>

namespace tb::history {

using namespace std::chrono;

std::string IsoDate(sys_days date) {
  year_month_day ymd{date};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return text;
}

std::optional<sys_days> ParseIsoDate(std::string_view text) {
  // The length and both dashes are settled first, so the loop below can index the digits without
  // further bounds checks.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int parts[3] = {0, 0, 0};
  const std::size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
  for (int p = 0; p < 3; ++p) {
    for (std::size_t i = starts[p]; i < starts[p] + lengths[p]; ++i) {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      parts[p] = parts[p] * 10 + (text[i] - '0');
    }
  }
  year_month_day date{year{parts[0]}, month{static_cast<unsigned>(parts[1])},
                      day{static_cast<unsigned>(parts[2])}};
  // Digits alone do not make a date: "2026-02-30" gets this far and is refused here.
  if (!date.ok()) return std::nullopt;
  return sys_days{date};
}

sys_days DayOf(const DateTime& time) {
  // The fields are not checked, so the caller must pass a real date.
  return sys_days{year_month_day{year{time.year}, month{static_cast<unsigned>(time.month)},
                                 day{static_cast<unsigned>(time.day)}}};
}

std::string IsoMoment(const DateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return text;
}

}  // namespace tb::history
