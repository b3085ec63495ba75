/*
 * Converts dates between mm-dd-yyyy text, sys_days and the clock's DateTime, and relates them to
 * the weekday codes. Text is judged by its form first and by the calendar second, which lets
 * ReadDateOption give each failure its own message. The name table here and kDayCodes share one
 * index with Monday at 0, and the weekday arithmetic relies on that order. An unknown day code is
 * no error: DayName gives an empty name and ComingDate its starting date.
 */
#include "station/log_date/log_date.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace tb::station {

namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 7> kNames = {"MONDAY", "TUESDAY",  "WEDNESDAY", "THURSDAY",
                                                    "FRIDAY", "SATURDAY", "SUNDAY"};

bool AllDigits(std::string_view text) {
  // all_of is true for an empty range, hence the separate test for emptiness.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> Digits(std::string_view text) {
  int value = 0;
  if (!AllDigits(text)) return std::nullopt;
  // The result code is not looked at: the text is known to be digits, and the callers pass four at
  // most, which fit an int.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool IsDateForm(std::string_view text) {
  return text.size() == 10 && text[2] == '-' && text[5] == '-' && AllDigits(text.substr(0, 2)) &&
         AllDigits(text.substr(3, 2)) && AllDigits(text.substr(6, 4));
}

// Monday 0 to Sunday 6, as the day codes go.
unsigned MondayFirst(weekday day) { return day.iso_encoding() - 1; }

}  // namespace

std::string_view DayName(std::string_view dayCode) {
  for (std::size_t i = 0; i < kDayCodes.size(); ++i) {
    if (kDayCodes[i] == dayCode) return kNames[i];
  }
  return {};
}

std::optional<sys_days> ParseLogDate(std::string_view text) {
  if (!IsDateForm(text)) return std::nullopt;
  auto month = Digits(text.substr(0, 2));
  auto day = Digits(text.substr(3, 2));
  auto yearNumber = Digits(text.substr(6, 4));
  // IsDateForm has already shown all three fields to be digits, so the optionals hold values.
  if (*yearNumber < 1980 || *yearNumber > 2099) return std::nullopt;
  year_month_day date{year{*yearNumber}, std::chrono::month{static_cast<unsigned>(*month)},
                      std::chrono::day{static_cast<unsigned>(*day)}};
  // This must come before the conversion, which would carry an excess day into the next month:
  // 02-29-2025 would become 03-01-2025.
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

DateOption ReadDateOption(std::string_view text) {
  if (!IsDateForm(text)) return {std::nullopt, "--date needs MM-DD-YYYY"};
  std::optional<sys_days> date = ParseLogDate(text);
  if (!date) return {std::nullopt, "--date: no such date from 1980 to 2099: " + std::string(text)};
  return {date, ""};
}

std::string_view DayCodeOf(sys_days date) { return kDayCodes[MondayFirst(weekday{date})]; }

sys_days ComingDate(sys_days from, std::string_view dayCode) {
  auto wanted = std::find(kDayCodes.begin(), kDayCodes.end(), dayCode);
  if (wanted == kDayCodes.end()) return from;
  // Adding 7 keeps the remainder from going negative: from a Friday (4) to MON (0) is (0 - 4 + 7)
  // % 7 = 3 days, and the same weekday gives 0.
  auto ahead = (wanted - kDayCodes.begin() - static_cast<long>(MondayFirst(weekday{from})) + 7) % 7;
  return from + days{ahead};
}

std::string OtherWeekday(sys_days date, std::string_view dayCode) {
  if (DayName(dayCode).empty() || DayCodeOf(date) == dayCode) return "";
  return LogDateText(date) + " is a " + std::string(DayName(DayCodeOf(date)));
}

sys_days DateOf(const DateTime& time) {
  // Only year, month and day are read, so any moment of a day gives the same date.
  return sys_days{year_month_day{year{time.year}, month{static_cast<unsigned>(time.month)},
                                 day{static_cast<unsigned>(time.day)}}};
}

DateTime MidnightOf(sys_days date) {
  year_month_day ymd{date};
  // The time fields keep DateTime's own defaults, and midnight rests on those.
  DateTime time;
  time.year = static_cast<int>(ymd.year());
  time.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  time.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  return time;
}

}  // namespace tb::station
