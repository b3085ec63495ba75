#pragma once
// Alerts: the engineer's command (TB_ALERT) told of each failure nobody may be watching for,
// and of the recovery after one. The command gets the event's fields in its environment
// (TB_ALERT_EVENT, TB_ALERT_DAY, TB_ALERT_STATUS, TB_ALERT_TEXT) and a paragraph telling what
// happened on its standard input. It never stops the program: one that fails or is still
// running after 30 s (it is killed then) is noted in the station log, and the work goes on.
#include <chrono>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/settings.h"

namespace tb::alerts {

inline constexpr std::chrono::seconds kCommandLimit{30};

// The events, as TB_ALERT_EVENT names them.
namespace event {
inline constexpr const char* kDailyFailed = "daily-failed";
inline constexpr const char* kDailyInterrupted = "daily-interrupted";
inline constexpr const char* kDailyRecovered = "daily-recovered";
inline constexpr const char* kServiceFailed = "service-failed";
inline constexpr const char* kErrorWindow = "error-window";
inline constexpr const char* kReconcileExceptions = "reconcile-exceptions";
inline constexpr const char* kRecordsCheckFailed = "records-check-failed";
}  // namespace event

struct Event {
  std::string name;     // one of event::
  std::string day;      // the day code, or "" when the event has none
  int status = 0;       // the exit status or error number the event ended with
  std::string text;     // one line
  std::string account;  // a paragraph: what happened, what was done about it, where to look
};

// The variables the command gets for `e`, NAME=value each. A line end in a field is a blank.
std::vector<std::string> Variables(const Event& e);

// Runs `command` (nothing when it is empty) for `e`, within `limit`, and notes in the station
// log how it ended.
void Raise(const std::string& command, const Event& e,
           std::chrono::milliseconds limit = kCommandLimit);

// The error window showed `error`: an alert of kErrorWindow for the command `settings.alert`.
void RaiseErrorShown(const Settings& settings, const Error& error);

}  // namespace tb::alerts
