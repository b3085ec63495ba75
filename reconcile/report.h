#pragma once
// The printed reconciliation, in the house style of the as-run printout: a heading with the
// day and the log date (and a warning when the log is of another weekday), the exceptions
// grouped by status (late, early, fault, missed, unscheduled; within each in CSV order), then
// the counts of every status. 60 counted lines to a page; "Page # n" with the day and the log
// date on every later page.
//
//   L  Rec Schedule Actual   Title            No.   VTR  Remarks
//   A   12 10:00:00 10:01:35 MORNING NEWS     #1234  2   +95 s
#include "platform/printer/printer.h"
#include "reconcile/day_reconciliation.h"

namespace tb::reconcile {

// Prints the report on a channel of its own, then the closing form feed on another.
void PrintReport(Printer& printer, const DayReconciliation& day);

}  // namespace tb::reconcile
