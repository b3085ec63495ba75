/*
 * Turns one reconciliation's counts into metric samples and, if a cart was missed or faulted, into
 * an alert. A single pass over kStatuses fills both the samples and the text the alert quotes, so
 * the two agree. The metrics are updated before the alert is considered, so a day without
 * exceptions is counted too.
 */
#include "reconcile/reconciliation_told.h"

#include <string>

#include "alerts/alert.h"
#include "metrics/metrics.h"
#include "printout/printer_ready.h"

namespace tb::reconcile {

void TellOfReconciliation(const Settings& settings, const DayReconciliation& d, Printer& printer) {
  metrics::Samples samples{{metrics::name::kReconcileLastRun, metrics::Now()},
                           {metrics::name::kPrinterStatus, PrinterStatus(printer)}};
  std::string counts;
  for (Status status : kStatuses) {
    const std::string word(StatusWord(status));
    samples[metrics::Labelled(metrics::name::kReconcileItems, "status", word)] = d.Count(status);
    // The comma goes before every entry but the first, and zero counts stay in: "12 aired, 1 late,
    // 0 early".
    counts += (counts.empty() ? "" : ", ") + std::to_string(d.Count(status)) + " " + word;
  }
  metrics::Update(settings.metrics, samples);

  const int missed = d.Count(Status::Missed);
  const int faults = d.Count(Status::Fault);
  // Late, early and unscheduled items raise no alert by themselves.
  if (missed == 0 && faults == 0) return;
  const std::string what = "RECONCILE " + d.day + ": " + std::to_string(missed) + " missed, " +
                           std::to_string(faults) + " fault";
  alerts::Raise(settings.alert,
                {.name = alerts::event::kReconcileExceptions, .day = d.day, .status = 1,
                 .text = what,
                 .account = "The reconciliation of " + d.day +
                            "'s playlists against the as-run log found " + counts +
                            "; its CSV file lists every cart."});
}

}  // namespace tb::reconcile
