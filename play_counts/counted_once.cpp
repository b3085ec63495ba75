#include "play_counts/counted_once.h"

#include <cstdio>

#include "archive/sha256.h"
#include "asrun/asrun_listing.h"
#include "platform/files/dos_files.h"

namespace tb {

std::string IsoDateTime(const DateTime& t) {
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return text;
}

archive::Ledger SaveCountedPlays(const Settings& settings, const PlayCounts& counts,
                                 const archive::LogIdentity& log, int plays, const DateTime& now,
                                 archive::Ledger ledger) {
  RecordsChange change = CountsChange(settings.drives, counts);
  // The counts before this one, which the change keeps as cassette.bak.
  const std::string& previous = change.files().size() > 1 ? change.files()[1].second : "";
  ledger.push_back({log.hash, log.date, IsoDateTime(now), plays, false,
                    archive::Sha256Hex(previous).substr(0, archive::kNameHashDigits)});
  change.Put(archive::LedgerPath(settings.archive), archive::LedgerText(ledger));
  change.Commit(settings.drives);
  return ledger;
}

void AddUsageBlock(const Settings& settings, const std::string& block, const std::string& hash,
                   archive::Ledger ledger) {
  const dos::Drives& drives = settings.drives;
  for (archive::LedgerEntry& e : ledger)
    if (e.hash == hash) e.usageAdded = true;
  std::string usage =
      dos::Exists(drives, kUsageReportFile) ? dos::ReadAll(drives, kUsageReportFile) : "";
  RecordsChange change;
  change.Put(dos::Resolve(drives, kUsageReportFile), usage + block);
  change.Put(archive::LedgerPath(settings.archive), archive::LedgerText(ledger));
  change.Commit(drives);
}

}  // namespace tb
