/*
 * Takes as-run logs through the ledger: a new entry waits with its plays worked out in advance, a
 * later count adds the archived records of each waiting log to the play counts, and the usage
 * block is marked once appended. Files that must agree with the ledger are put into the same
 * RecordsChange as the ledger text, so a count and its mark are committed together.
 */
#include "play_counts/counted_once.h"

#include <cstdio>
#include <unordered_set>

#include "archive/asrun_archive.h"
#include "archive/sha256.h"
#include "asrun/asrun_listing.h"
#include "asrun/asrun_log.h"
#include "platform/files/dos_files.h"
#include "play_counts/count_plays.h"
#include "play_counts/counts_hash.h"
#include "play_counts/records_change.h"

namespace tb {

namespace {

// How many records at the log's start are a log the ledger lists.
int CountedStart(std::string_view bytes, const archive::Ledger& ledger) {
  if (ledger.empty()) return 0;
  std::unordered_set<std::string> counted;
  // Waiting entries go in too: their records will be counted under their own entry, so a longer
  // log must not take them again.
  for (const archive::LedgerEntry& e : ledger) counted.insert(e.hash);
  const std::vector<std::string> starts = archive::StartsSha256Hex(bytes, asrun::kRecordSize);
  // Longest start first: if logs of 3 and of 5 records are both listed, a log of 8 gives 5; taking
  // 3 would count records 4 and 5 twice.
  for (std::size_t n = starts.size(); n > 0; --n)
    if (counted.contains(starts[n - 1])) return static_cast<int>(n);
  return 0;
}

// The plays of the records from `first` (1 for all) on.
int PlaysFrom(const std::vector<asrun::Record>& records, int first, PlayCounts& counts) {
  // `first` may be one past the last record, which leaves an empty range and 0 plays; anything
  // beyond that would be an invalid range.
  return asrun::CountPlays({records.begin() + (first - 1), records.end()}, counts);
}

}  // namespace

std::string IsoDateTime(const DateTime& t) {
  // Room for any values: six ints of up to 11 characters, five separators and the terminator take
  // 72 bytes.
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return text;
}

archive::LedgerEntry NewLedgerEntry(const asrun::AsRunLog& log, const archive::Ledger& ledger,
                                    const DateTime& now) {
  std::string bytes;
  for (const asrun::Record& r : log.records) bytes.append(r.begin(), r.end());
  // Records are numbered from 1: with 40 already listed, counting starts at 41, and with none at
  // 1.
  const int first = CountedStart(bytes, ledger) + 1;
  // Thrown away afterwards: this trial count only yields the number of plays, and raises a bad
  // cassette number before the entry exists.
  PlayCounts scratch;
  return {log.id.hash, log.id.date, IsoDateTime(now), PlaysFrom(log.records, first, scratch),
          false, archive::kNoCounts, first, true};
}

bool AnyWaiting(const archive::Ledger& ledger) {
  for (const archive::LedgerEntry& e : ledger)
    if (e.waiting) return true;
  return false;
}

archive::Ledger CountWaitingLogs(const Settings& settings, PlayCounts counts,
                                 archive::Ledger ledger, const DateTime& now) {
  const dos::Drives& drives = settings.drives;
  // The counts before this change, which it keeps as cassette.bak.
  const std::string previous =
      dos::Exists(drives, kPlayCountFile) ? dos::ReadAll(drives, kPlayCountFile) : "";
  bool counted = false;
  for (archive::LedgerEntry& e : ledger) {
    if (!e.waiting) continue;
    std::optional<std::string> bytes = archive::ReadArchivedLog(settings.archive, e.hash);
    if (!bytes) continue;
    counted = true;
    e.plays = PlaysFrom(asrun::SplitRecords(*bytes), e.fromRecord, counts);
    e.when = IsoDateTime(now);
    // `previous` is not touched in the loop, so logs counted in the same run all carry the same
    // digits, those of the count file before the run.
    e.counts = archive::Sha256Hex(previous).substr(0, archive::kNameHashDigits);
    e.waiting = false;
  }
  if (!counted) return ledger;  // a save of the same counts would lose cassette.bak
  RecordsChange change = CountsChange(settings, counts);
  // Added to the change that holds the counts: saved apart, a failure between the two could leave
  // logs counted but still waiting, to be counted again.
  change.Put(archive::LedgerPath(settings.archive), archive::LedgerText(ledger));
  change.Commit(settings);
  return ledger;
}

void SaveLedger(const Settings& settings, const archive::Ledger& ledger) {
  RecordsChange change;
  change.Put(archive::LedgerPath(settings.archive), archive::LedgerText(ledger));
  change.Commit(settings);
}

void AddUsageBlock(const Settings& settings, const std::string& block, const std::string& hash) {
  const dos::Drives& drives = settings.drives;
  archive::Ledger ledger = archive::ReadLedger(settings.archive);
  // Points into `ledger`, so marking the entry changes the text saved below; the ledger must not
  // grow or shrink while it is used.
  archive::LedgerEntry* entry = nullptr;
  for (archive::LedgerEntry& e : ledger)
    if (e.hash == hash) entry = &e;
  if (!entry || entry->usageAdded) return;  // added meanwhile, or the count was undone
  entry->usageAdded = true;
  std::string usage =
      dos::Exists(drives, kUsageReportFile) ? dos::ReadAll(drives, kUsageReportFile) : "";
  RecordsChange change;
  // The whole report is written anew, old text first, with the block at its end.
  change.Put(dos::Resolve(drives, kUsageReportFile), usage + block);
  change.Put(archive::LedgerPath(settings.archive), archive::LedgerText(ledger));
  change.Commit(settings);
}

MissingCounts::MissingCounts()
    : ExplainedError(err::FileNotFound,
                     std::string(kPlayCountFile) + " is missing, though logs were counted",
                     "Nothing was changed. Inform Engineering.") {}

void RequireFirstStart(const Settings& settings) {
  bool counted = dos::Exists(settings.drives, kPreviousCountFile);
  // A waiting entry proves nothing, since its plays never reached the count file; one entry no
  // longer waiting is enough.
  for (const archive::LedgerEntry& e : archive::ReadLedger(settings.archive))
    counted = counted || !e.waiting;
  if (counted) throw MissingCounts();
}

}  // namespace tb
