/*
 * Publishes the check's outcome: both metrics on every run, so a whole result replaces an earlier
 * failure, and an alert only when there are problems.
 */
#include "tbrecords/records_check_told.h"

#include <string>

#include "alerts/alert.h"
#include "metrics/metrics.h"

namespace tb::records_tool {

void TellOfRecordsCheck(const Settings& settings, const CheckReport& report) {
  const bool whole = report.problems.empty();
  metrics::Update(settings.metrics, {{metrics::name::kRecordsCheckOk, whole ? 1 : 0},
                                     {metrics::name::kRecordsCheckLastRun, metrics::Now()}});
  if (whole) return;
  std::string account = "tbrecords check found the records not whole:";
  for (const std::string& problem : report.problems) account += " " + problem + ";";
  account += " nothing was changed (tbrecords list and restore-counts help to put them right).";
  // The short text carries just the first problem, which the early return above guarantees exists;
  // the account carries them all.
  alerts::Raise(settings.alert,
                {.name = alerts::event::kRecordsCheckFailed, .day = "", .status = 1,
                 .text = "the records are not whole: " + report.problems.front(),
                 .account = account});
}

}  // namespace tb::records_tool
