#pragma once
// The reconciliation's tests: a day's lists and an as-run log, both small, and the CSV rows
// they give read back with a real CSV reader.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reconcile/day_reconciliation.h"
#include "record_layouts/asrun_record.h"
#include "record_layouts/playlist_record.h"

namespace tb::testing {

using Time = playlist::BcdTime;
// A list letter and its records (tests/support/station_records.h builds them).
using List = std::pair<char, std::vector<std::string>>;

// A play record of the cassette: its scheduled and actual times (none: FFh) and error codes.
asrun::Record Aired(const std::string& cassette, std::optional<Time> scheduled,
                    std::optional<Time> actual, std::uint8_t error1 = 0xFF,
                    std::uint8_t error2 = 0xFF);

std::string ListFile(const std::vector<std::string>& records);
std::vector<reconcile::ScheduledCart> Schedule(const std::vector<List>& lists);

reconcile::DayReconciliation Reconciled(const std::vector<List>& lists,
                                        const std::vector<asrun::Record>& log,
                                        int tolerance = 10, const std::string& day = "MON");

// The CSV rows after the header, each cut to what matching decides: "late A2 #1000 @08:00:11
// 11s SKIPPED" (status, list and record, cassette, aired, offset, error; empty ones left out).
std::vector<std::string> Outcomes(const reconcile::DayReconciliation& d);

}  // namespace tb::testing
