/*
 * Reads, converts and formats the local date and time, and carries out pauses. LocalTime and
 * UtcOffset both rest on LocalParts, the one place that asks the system's time zone, and
 * SystemClock::Now goes through LocalTime.
 */
#include "platform/core/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace tb {

std::string DosDate(const DateTime& t) {
  char text[16];
  // The remainders limit the digits to fit the buffer: a year 12024 would print as 2024.
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", t.month % 100, t.day % 100, t.year % 10000);
  return text;
}

std::string DosTime(const DateTime& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
  return text;
}

long long SecondsOf(const DateTime& t) {
  using namespace std::chrono;
  const sys_days date{year{t.year} / month{static_cast<unsigned>(t.month)} /
                      day{static_cast<unsigned>(t.day)}};
  // No time zone enters here: 1970-01-02 00:01:00 gives 86400 + 60 = 86460.
  return date.time_since_epoch().count() * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
}

namespace {

std::tm LocalParts(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return local;
}

}  // namespace

DateTime LocalTime(std::time_t moment) {
  const std::tm local = LocalParts(moment);
  // tm counts years from 1900 and months from 0, so 92 and 0 mean January 1992.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec};
}

long UtcOffset(std::time_t moment) { return LocalParts(moment).tm_gmtoff; }

DateTime SystemClock::Now() { return LocalTime(std::time(nullptr)); }

void SystemClock::Pause(int ms, KeyWait* keyboard) {
  if (ms <= 0) return;
  if (keyboard) {
    // The answer is dropped: the caller is not told whether a key or the time ended the pause.
    keyboard->WaitReady(ms);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
}

}  // namespace tb
