#pragma once
// RECON-<day>.CSV: status,list,record,cassette,title,scheduled,aired,offset_s,duration,vtr,
// error. One row for each scheduled cart in schedule order (the schedule's cassette, title and
// time; what aired from the play it took), then one for each unscheduled play in log order
// (its record number in the log, its own fields). Offsets are whole seconds, signed.
#include <string>
#include <vector>

#include "reconcile/matching.h"
#include "reconcile/schedule.h"
#include "record_layouts/asrun_record.h"

namespace tb::reconcile {

std::string ReconciliationCsv(const std::vector<ScheduledCart>& schedule,
                              const std::vector<asrun::Record>& log,
                              const Reconciliation& result);

}  // namespace tb::reconcile
