#pragma once
// The moments the station's history is written, each one call for the program it happens in:
// the daily job once its lists are built and copied, the as-run printout once it has read a
// log, RECONCILE once it has written its CSV, and every change made to the records.
#include <optional>
#include <string>

#include "history/corrections.h"
#include "history/day_archive.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"

namespace tb::history {

// What is kept in step with the station's day archive (the index, above this room), set
// once by the main of each program that writes the history.
void KeepInStep(AfterStep after);

// The writer of the station's day archive (Settings::history), with what is kept in step
// with it.
HistoryWriter StationWriter(const Settings& settings);

// The daily job of the day code: its files under their air date (the program log's, else the
// day's coming date from `now`), the as-run logs archived meanwhile, then retention.
// Returns the air date.
std::string KeepDailyJob(const Settings& settings, const std::string& day, const DateTime& now);
// An as-run log read, under its date.
void KeepAsRunLog(const Settings& settings, const std::string& date, std::string bytes);
// A reconciliation's CSV and the as-run log it read, under the air date.
void KeepReconciliation(const Settings& settings, const std::string& date, std::string csv,
                        std::optional<std::string> asRunLog);
// A change to the records, by the process's user, now.
void RecordChange(const Settings& settings, const DateTime& now, std::string what,
                  std::string was, std::string became);

}  // namespace tb::history
