/*
 * Counts the as-run logs that the archive's ledger marks as waiting, and says for each whether it
 * was counted. The play count file is read before and after the count, so that the change can be
 * recorded as a correction naming the logs. With nothing waiting, the play counts are not touched.
 */
#include "tbrecords/count_waiting.h"

#include <ostream>

#include "archive/ledger.h"
#include "numbers/counted.h"
#include "platform/core/clock.h"
#include "platform/files/dos_files.h"
#include "play_counts/counted_once.h"
#include "play_counts/play_counts.h"
#include "tbrecords/counts_correction.h"

namespace tb::records_tool {

int CountWaiting(const Settings& settings, std::ostream& out) {
  const archive::Ledger ledger = archive::ReadLedger(settings.archive);
  if (!AnyWaiting(ledger)) {
    out << "No log waits to be counted.\n";
    return 0;
  }
  PlayCounts counts;
  std::string before;
  if (dos::Exists(settings.drives, kPlayCountFile)) {
    counts = ReadPlayCountFile(settings.drives);
    // The old text must be taken before CountWaitingLogs runs, as the correction sets it against
    // the file's text afterwards.
    before = dos::ReadAll(settings.drives, kPlayCountFile);
  } else {
    RequireFirstStart(settings);
  }
  SystemClock clock;
  const DateTime now = clock.Now();
  const archive::Ledger after = CountWaitingLogs(settings, counts, ledger, now);
  int left = 0;
  std::string logs;  // those counted, for the correction
  for (std::size_t i = 0; i < after.size(); ++i) {
    const archive::LedgerEntry& e = after[i];
    // Entries are paired by index, so both ledgers must keep the same order. Logs that were not
    // waiting before are passed over.
    if (!ledger[i].waiting) continue;
    const std::string log = e.date + " (" + e.hash.substr(0, archive::kNameHashDigits) + ")";
    out << "The as-run log of " << log << ": ";
    if (e.waiting) {
      ++left;
      out << "still waits, its copy is not in the archive.\n";
    } else {
      out << Counted(e.plays, "play") << " counted.\n";
      logs += (logs.empty() ? "" : ", ") + log + " " + Counted(e.plays, "play");
    }
  }
  // If every log still waits, no correction is recorded.
  if (!logs.empty()) {
    RecordCountsChange(settings, now, before, dos::ReadAll(settings.drives, kPlayCountFile),
                       "by the re-count (tbrecords count) of " + logs);
  }
  // A status of 1 tells the caller that at least one log still waits.
  return left == 0 ? 0 : 1;
}

}  // namespace tb::records_tool
