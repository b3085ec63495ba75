/*
 * Converts between mm-dd-yyyy text, calendar days and day codes. Parsing checks the layout first,
 * then the digits and year range, then whether the day exists. Weekday arithmetic goes through
 * MondayFirst, whose numbers serve as indexes into kDayCodes.
 */
#include "station/traffic_sim/log_date.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "station/traffic_sim/program_log.h"

namespace tb::station {

namespace {

using namespace std::chrono;

std::optional<int> Digits(std::string_view text) {
  int value = 0;
  // The digit test comes first because from_chars would accept a minus sign and stop quietly at a
  // letter.
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Monday 0 to Sunday 6, as the day codes go.
unsigned MondayFirst(weekday day) { return day.iso_encoding() - 1; }

}  // namespace

std::optional<sys_days> ParseLogDate(std::string_view text) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return std::nullopt;
  auto month = Digits(text.substr(0, 2));
  auto day = Digits(text.substr(3, 2));
  auto yearNumber = Digits(text.substr(6, 4));
  if (!month || !day || !yearNumber || *yearNumber < 1980 || *yearNumber > 2099) {
    return std::nullopt;
  }
  year_month_day date{year{*yearNumber}, std::chrono::month{static_cast<unsigned>(*month)},
                      std::chrono::day{static_cast<unsigned>(*day)}};
  // Without this test the conversion would roll 02-29-2025 over to March 1 instead of refusing it.
  if (!date.ok()) return std::nullopt;
  return sys_days{date};
}

std::string LogDateText(sys_days date) {
  year_month_day ymd{date};
  char text[16];
  std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()));
  return text;
}

std::string_view DayCodeOf(sys_days date) { return kDayCodes[MondayFirst(weekday{date})]; }

sys_days ComingDate(sys_days from, std::string_view dayCode) {
  auto wanted = std::find(kDayCodes.begin(), kDayCodes.end(), dayCode) - kDayCodes.begin();
  // Adding 7 keeps the remainder from going negative: from a Friday (4) to WED (2) is (2 - 4 + 7)
  // % 7 = 5 days. The same weekday gives 0.
  auto ahead = (wanted - static_cast<long>(MondayFirst(weekday{from})) + 7) % 7;
  return from + days{ahead};
}

}  // namespace tb::station
