/*
 * Puts the previous play counts back and takes the logs that the last save counted out of the
 * ledger. The files are read and the entries worked out before the question, so a file that cannot
 * be used or a refusal ends the run with nothing changed. After a yes, the counts, their kept hash
 * and the ledger go into one RecordsChange, and the correction is noted in the history once that
 * is committed.
 */
#include "tbrecords/restore_counts.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "archive/ledger.h"
#include "archive/log_identity.h"
#include "archive/sha256.h"
#include "platform/core/ascii_case.h"
#include "platform/files/dos_files.h"
#include "play_counts/counts_hash.h"
#include "play_counts/play_counts.h"
#include "play_counts/records_change.h"
#include "numbers/counted.h"
#include "tbrecords/counts_correction.h"

namespace tb::records_tool {

int RestoreCounts(const Settings& settings, const DateTime& now, std::istream& in,
                  std::ostream& out) {
  const dos::Drives& drives = settings.drives;
  if (!dos::Exists(drives, kPreviousCountFile)) {
    out << "There is no " << kPreviousCountFile << " to put back: nothing was changed.\n";
    return 1;
  }
  ReadPlayCountFile(drives, kPreviousCountFile);  // a damaged one is refused, naming it
  const std::string previous = dos::ReadAll(drives, kPreviousCountFile);
  const bool hasCounts = dos::Exists(drives, kPlayCountFile);
  const std::string current = hasCounts ? dos::ReadAll(drives, kPlayCountFile) : "";
  if (hasCounts && current == previous) {
    out << kPlayCountFile << " already holds the counts of " << kPreviousCountFile
        << ": nothing to restore, nothing was changed.\n";
    return 1;
  }
  archive::Ledger ledger = archive::ReadLedger(settings.archive);
  // The entries the last save counted: the last counted ones (logs waiting since stand after
  // them), counted at one moment, from these counts.
  const std::string counts = archive::Sha256Hex(previous).substr(0, archive::kNameHashDigits);
  std::vector<std::size_t> undone;
  // Take entries A, B, C and D, with D waiting and B and C counted at one time from these counts:
  // D is skipped, C and B are taken, and A ends the walk.
  for (std::size_t i = ledger.size(); i-- > 0;) {
    const archive::LedgerEntry& e = ledger[i];
    if (e.waiting) continue;
    if (e.counts != counts || (!undone.empty() && e.when != ledger[undone.front()].when)) break;
    undone.insert(undone.begin(), i);
  }

  out << kPreviousCountFile << " holds the play counts as they were before the last save.\n";
  for (std::size_t i : undone) {
    const archive::LedgerEntry& e = ledger[i];
    out << "That save counted the as-run log of " << e.date << " ("
        << e.hash.substr(0, archive::kNameHashDigits) << ", " << Counted(e.plays, "play") << ", on " << e.when
        << "); the ledger will list it as not counted again.\n";
  }
  out << "Put " << kPreviousCountFile << " back as " << kPlayCountFile << "? (y/N) " << std::flush;
  std::string answer;
  // End of input leaves the answer empty, which declines like anything but y or yes in either
  // case.
  std::getline(in, answer);
  answer = UpperAscii(answer);
  if (answer != "Y" && answer != "YES") {
    out << "Nothing was changed.\n";
    return 1;
  }
  RecordsChange change;
  change.Put(dos::Resolve(drives, kPlayCountFile), previous);
  // Goes with the counts, or the next check would report cassette.rpt as changed by another
  // program.
  PutCountsHash(settings, change, previous);
  if (!undone.empty()) {
    // Erased from the back, so the lower indexes still point at their entries.
    for (auto i = undone.rbegin(); i != undone.rend(); ++i) ledger.erase(ledger.begin() + *i);
    change.Put(archive::LedgerPath(settings.archive), archive::LedgerText(ledger));
  }
  change.Commit(settings);
  RecordCountsChange(settings, now, current, previous, std::string("from ") + kPreviousCountFile);
  out << kPlayCountFile << " is back as it was before the last save.\n";
  return 0;
}

}  // namespace tb::records_tool
