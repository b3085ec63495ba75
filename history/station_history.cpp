/*
 * Gives each program a single call for its moment of writing history. Every call makes its own
 * HistoryWriter from the settings, passes the work to the functions that take a writer, and lets
 * go of the archive's lock when it returns.
 */
#include "history/station_history.h"

#include "history/day_files.h"
#include "history/iso_date.h"
#include "history/retention.h"
#include "platform/process/login_name.h"
#include "station/log_date/log_date.h"

namespace tb::history {

namespace {
// Empty until KeepInStep sets it. StationWriter reads it when a writer is made, so a later change
// does not reach writers that already exist.
AfterStep& InStep() {
  static AfterStep after;
  return after;
}
}  // namespace

void KeepInStep(AfterStep after) { InStep() = std::move(after); }

HistoryWriter StationWriter(const Settings& settings) {
  return HistoryWriter(settings.history, InStep());
}

std::string KeepDailyJob(const Settings& settings, const std::string& day, const DateTime& now) {
  // One writer serves all the steps below. They use the overloads that take a writer, as the
  // others would make a second one while this one holds the lock.
  HistoryWriter writer = StationWriter(settings);
  const std::chrono::sys_days today = DayOf(now);
  // The cut-off is the same as in PruneDays below, so no log is adopted into a day already past
  // retention.
  AdoptArchivedLogs(writer, settings.archive, today - std::chrono::days{settings.keepDays});
  std::string date =
      KeepDailyJob(writer, settings.drives, day, station::ComingDate(today, day));
  // Retention comes last, once the new job is stored.
  PruneDays(writer, settings.archive, now, LoginName(), settings.keepDays);
  return date;
}

void KeepAsRunLog(const Settings& settings, const std::string& date, std::string bytes) {
  HistoryWriter writer = StationWriter(settings);
  KeepAsRunLog(writer, date, std::move(bytes));
}

void KeepReconciliation(const Settings& settings, const std::string& date, std::string csv,
                        std::optional<std::string> asRunLog) {
  HistoryWriter writer = StationWriter(settings);
  KeepReconciliation(writer, date, std::move(csv), std::move(asRunLog));
}

void RecordChange(const Settings& settings, const DateTime& now, std::string what,
                  std::string was, std::string became) {
  HistoryWriter writer = StationWriter(settings);
  RecordCorrection(writer, {now, LoginName(), std::move(what), std::move(was), std::move(became)});
}

}  // namespace tb::history
