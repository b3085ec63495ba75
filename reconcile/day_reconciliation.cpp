/*
 * Matches one day's schedule against its log and keeps both with the result, from which the counts
 * and the exceptions are then worked out on demand.
 */
#include "reconcile/day_reconciliation.h"

#include <algorithm>

#include "reconcile/log_day.h"

namespace tb::reconcile {

int DayReconciliation::Count(Status status) const {
  // Unscheduled plays belong to no cart, so they are counted from their own list.
  if (status == Status::Unscheduled) return static_cast<int>(result.unscheduled.size());
  return static_cast<int>(std::count_if(result.carts.begin(), result.carts.end(),
                                        [&](const CartOutcome& c) { return c.status == status; }));
}

bool DayReconciliation::HasExceptions() const {
  // Of 3 carts, 2 aired and 1 late is an exception; so is 3 aired with one unscheduled play.
  return Count(Status::Aired) != static_cast<int>(schedule.size()) || !result.unscheduled.empty();
}

DayReconciliation ReconcileDay(std::string day, int tolerance, std::vector<ScheduledCart> schedule,
                               std::vector<asrun::Record> log) {
  DayReconciliation d;
  d.day = std::move(day);
  d.tolerance = tolerance;
  d.schedule = std::move(schedule);
  d.log = std::move(log);
  // Read from d, since the parameter has been moved from; the weekday check below needs this date
  // first.
  d.logDate = FirstLogDate(d.log);
  d.otherDay = OtherDay(d.logDate, d.day);
  d.result = Reconcile(d.schedule, d.log, tolerance);
  return d;
}

}  // namespace tb::reconcile
