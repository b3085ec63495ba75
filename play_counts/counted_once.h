#pragma once
// Each as-run log counted once: the ledger of the archive says which logs have been counted,
// and a count goes in with its ledger entry as one change. The usage block of a counted log
// is owed until it is in TB_USAGE.RPT, so a printout that failed on the printer adds it on the
// next try, without counting again. A log that grew since it was counted (the TapeBank appends
// to ASRUN.LOG all day) counts only the records after the log counted before. A log printed
// while cassette.rpt cannot be used waits in the ledger, and the next count counts every
// waiting log, each once.
#include <string>

#include "archive/ledger.h"
#include "platform/core/clock.h"
#include "platform/core/explained_error.h"
#include "platform/core/settings.h"
#include "play_counts/kept_asrun_log.h"
#include "play_counts/play_counts.h"

namespace tb {

// "2026-12-30T18:04:11".
std::string IsoDateTime(const DateTime& t);

// The entry of a log the ledger does not list, waiting to be counted, its usage block owed:
// the plays of its records after the longest start of it that is a log the ledger lists.
// Raises 9 for a cassette number out of range.
archive::LedgerEntry NewLedgerEntry(const asrun::AsRunLog& log, const archive::Ledger& ledger,
                                    const DateTime& now);

// Some log of the ledger waits to be counted.
bool AnyWaiting(const archive::Ledger& ledger);

// Counts every waiting log of the ledger (its copy in the archive) into the counts and saves
// them with the ledger as one change (cassette.rpt, cassette.bak, the counts' hash). A log
// whose copy is gone keeps waiting. Returns the ledger as saved.
archive::Ledger CountWaitingLogs(const Settings& settings, PlayCounts counts,
                                 archive::Ledger ledger, const DateTime& now);

// Saves the ledger alone.
void SaveLedger(const Settings& settings, const archive::Ledger& ledger);

// Appends the usage block to TB_USAGE.RPT and marks the log's entry as added, as one change,
// when the ledger (read again) still lists the block as owed; nothing otherwise.
void AddUsageBlock(const Settings& settings, const std::string& block, const std::string& hash);

// cassette.rpt missing where the records kept counts before.
class MissingCounts : public ExplainedError {
 public:
  MissingCounts();
};

// Raises MissingCounts unless a missing cassette.rpt is the station's first start: no log
// counted yet and no cassette.bak.
void RequireFirstStart(const Settings& settings);

}  // namespace tb
