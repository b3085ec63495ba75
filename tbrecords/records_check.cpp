/*
 * Reads the count files, the archived logs and the ledger, and gathers what is whole and what is
 * not. The ledger is read ahead of the count files, because whether cassette.rpt must exist
 * depends on it. Each copy is then hashed into a map from full hash to name, through which the
 * ledger's entries find their logs and have their plays counted afresh. An Error raised while
 * reading one of these files becomes a problem in the report, so one bad file does not hide the
 * others.
 */
#include "tbrecords/records_check.h"

#include <map>

#include "archive/asrun_archive.h"
#include "archive/ledger.h"
#include "archive/sha256.h"
#include "numbers/counted.h"
#include "platform/core/damaged_file.h"
#include "platform/core/explained_error.h"
#include "platform/files/dos_files.h"
#include "play_counts/counts_hash.h"
#include "play_counts/play_counts.h"
#include "play_counts/record_files.h"
#include "play_counts/records_change.h"
#include "tbrecords/log_plays.h"

namespace tb::records_tool {

namespace {

// A count file as the program would load it; the reason when it would not. Gives the bytes
// of a whole one.
std::optional<std::string> CheckCountFile(const dos::Drives& drives, const std::string& file,
                                          bool required, CheckReport& report) {
  if (!dos::Exists(drives, file)) {
    if (required) {
      // The way back is offered only for cassette.rpt, and only while cassette.bak exists.
      std::string problem = file + " is missing, though logs have been counted";
      if (file == kPlayCountFile && dos::Exists(drives, kPreviousCountFile)) {
        problem += " (cassette.bak holds the counts before the last save: tbrecords restore-counts)";
      }
      report.problems.push_back(problem);
    }
    return std::nullopt;
  }
  try {
    // Parsed for its errors alone; the raw bytes are what is returned, since the hash check works
    // on bytes.
    ReadPlayCountFile(drives, file);
    report.facts.push_back(file + ": 9000 counts");
    return dos::ReadAll(drives, file);
  } catch (const Error& e) {
    report.problems.push_back(Reason(e));
    return std::nullopt;
  }
}

// cassette.rpt against the hash the last change of the records kept.
void CheckCountsHash(const Settings& settings, const std::string& counts, CheckReport& report) {
  try {
    std::optional<std::string> kept = KeptCountsHash(settings);
    // With no hash kept there is nothing to compare, and no problem is reported.
    if (kept && *kept != archive::Sha256Hex(counts)) {
      report.problems.push_back(std::string(kPlayCountFile) +
                                " is not as the last change of the records left it (" +
                                kCountsHashName + "): changed by another program?");
    }
  } catch (const Error& e) {
    report.problems.push_back(Reason(e));
  }
}

}  // namespace

std::string Reason(const Error& e) {
  // The casts go by the error's real type, so callers can catch a plain Error and still get the
  // specific wording.
  if (const auto* damaged = dynamic_cast<const DamagedFile*>(&e)) {
    return damaged->file() + " is damaged: " + damaged->problem();
  }
  if (const auto* explained = dynamic_cast<const ExplainedError*>(&e)) return explained->text();
  return e.what();
}

CheckReport CheckRecords(const Settings& settings) {
  const std::filesystem::path& folder = settings.archive;
  CheckReport report;
  for (const std::string& problem : RecordFilesNotFiles(settings)) report.problems.push_back(problem);
  archive::Ledger ledger;
  bool ledgerRead = true;
  try {
    ledger = archive::ReadLedger(folder);
  } catch (const Error& e) {
    report.problems.push_back(Reason(e));
    // The ledger stays empty, so cassette.rpt is not required below, and the copies are still
    // checked.
    ledgerRead = false;
  }
  bool counted = false;
  // One entry already counted means cassette.rpt must exist; waiting entries alone do not ask for
  // it.
  for (const archive::LedgerEntry& e : ledger) counted = counted || !e.waiting;
  if (std::optional<std::string> counts =
          CheckCountFile(settings.drives, kPlayCountFile, counted, report)) {
    CheckCountsHash(settings, *counts, report);
  }
  CheckCountFile(settings.drives, kPreviousCountFile, false, report);

  // Every copy holds the bytes its name says; by full hash, the copies of the ledger's logs.
  std::map<std::string, std::string> copies;  // hash -> name
  std::size_t whole = 0;
  for (const archive::ArchivedLog& log : archive::ArchivedLogs(folder)) {
    try {
      std::string hash = archive::Sha256Hex(archive::ReadArchived(folder, log.name));
      if (hash.substr(0, archive::kNameHashDigits) != log.parts.hashStart) {
        report.problems.push_back(log.name + ": its bytes do not match its name");
        // A copy left out of the map cannot vouch for a ledger entry, which is then reported as
        // not in the archive unless another copy has its hash.
        continue;
      }
      copies[hash] = log.name;
      ++whole;
    } catch (const Error& e) {
      report.problems.push_back(log.name + ": " + e.what());
    }
  }
  report.facts.push_back("archive " + settings::StationName(settings.drives.current, folder) +
                         ": " + Counted(static_cast<long long>(whole), "log"));
  if (!ledgerRead) return report;

  std::map<std::string, int> seen;
  int waiting = 0;
  for (std::size_t i = 0; i < ledger.size(); ++i) {
    const archive::LedgerEntry& e = ledger[i];
    const std::string where = std::string(archive::kLedgerName) + " line " + std::to_string(i + 1) +
                              " (" + e.date + ", " + e.hash.substr(0, archive::kNameHashDigits) + ")";
    // Only the second sighting reports, so a log listed three times gives one problem.
    if (++seen[e.hash] == 2) report.problems.push_back(where + ": the log is listed twice");
    if (e.waiting) {
      ++waiting;
      report.problems.push_back(where + ": its plays wait to be counted (tbrecords count)");
    }
    auto copy = copies.find(e.hash);
    if (copy == copies.end()) {
      report.problems.push_back(where + ": the log is not in the archive");
      continue;
    }
    // Waiting entries are compared too. With fromRecord 41, only the plays from record 41 to the
    // log's end must equal the entry's plays.
    std::optional<int> plays = LogPlays(folder, copy->second, e.fromRecord);
    if (!plays || *plays != e.plays) {
      report.problems.push_back(where + ": " + Counted(e.plays, "play") + ", but the log has " +
                                (plays ? std::to_string(*plays) : "none that count") +
                                (e.fromRecord > 1 ? " from record " + std::to_string(e.fromRecord) : ""));
    }
  }
  // Waiting entries are taken off: 5 entries with 2 waiting give 3.
  report.facts.push_back(std::string(archive::kLedgerName) + ": " +
                         Counted(static_cast<long long>(ledger.size()) - waiting, "log") +
                         " counted");
  return report;
}

}  // namespace tb::records_tool
