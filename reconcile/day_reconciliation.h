#pragma once
// Everything one reconciliation of a day found, for its CSV, its report and its exit status.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "asrun/log_date.h"
#include "reconcile/matching.h"
#include "reconcile/schedule.h"
#include "record_layouts/asrun_record.h"

namespace tb::reconcile {

struct DayReconciliation {
  std::string day;
  int tolerance = kDefaultTolerance;
  std::vector<ScheduledCart> schedule;
  std::vector<asrun::Record> log;
  asrun::LogDate logDate;                   // the log's first date
  std::optional<std::string_view> otherDay;  // the log's weekday, when it is not the day's
  Reconciliation result;

  // How many carts (or plays, for Unscheduled) have the status.
  int Count(Status status) const;
  // Whether anything is not `aired`.
  bool HasExceptions() const;
};

DayReconciliation ReconcileDay(std::string day, int tolerance, std::vector<ScheduledCart> schedule,
                               std::vector<asrun::Record> log);

}  // namespace tb::reconcile
