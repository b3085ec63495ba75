#pragma once
// Each as-run log counted once: the ledger of the archive says which logs have been counted,
// and a count goes in with its ledger entry as one change. The usage block of a counted log
// is owed until it is in TB_USAGE.RPT, so a printout that failed on the printer adds it on the
// next try, without counting again.
#include <string>

#include "archive/ledger.h"
#include "archive/log_identity.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "play_counts/play_counts.h"

namespace tb {

// "2026-12-30T18:04:11".
std::string IsoDateTime(const DateTime& t);

// Saves the counts (cassette.rpt, cassette.bak) together with the log's new ledger entry,
// its usage block owed. Returns the ledger as saved.
archive::Ledger SaveCountedPlays(const Settings& settings, const PlayCounts& counts,
                                 const archive::LogIdentity& log, int plays, const DateTime& now,
                                 archive::Ledger ledger);

// Appends the usage block to TB_USAGE.RPT and marks the log's entry as added, as one change.
void AddUsageBlock(const Settings& settings, const std::string& block, const std::string& hash,
                   archive::Ledger ledger);

}  // namespace tb
