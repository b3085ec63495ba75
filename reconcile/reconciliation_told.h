#pragma once
// What a reconciliation tells beyond its CSV and report: its counts in the metrics
// (TB_METRICS), and an alert (TB_ALERT) when carts were missed or faulted.
#include "platform/core/settings.h"
#include "platform/printer/printer.h"
#include "reconcile/day_reconciliation.h"

namespace tb::reconcile {

void TellOfReconciliation(const Settings& settings, const DayReconciliation& d, Printer& printer);

}  // namespace tb::reconcile
