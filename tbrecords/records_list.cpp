/*
 * Builds the table that the list command prints, one row for each archived log. Each copy is read
 * and hashed, and the hash looks up its ledger entry; a log without one gets its plays from
 * LogPlays instead. An error in reading the ledger is not caught here and ends the listing.
 */
#include "tbrecords/records_list.h"

#include <cstdio>

#include "archive/asrun_archive.h"
#include "archive/ledger.h"
#include "archive/sha256.h"
#include "record_layouts/asrun_record.h"
#include "tbrecords/log_plays.h"

namespace tb::records_tool {

namespace {

std::string Row(const std::string& date, const std::string& log, const std::string& plays,
                const std::string& counted) {
  char row[160];
  std::snprintf(row, sizeof row, "%-10s  %-12s  %5s  %s\n", date.c_str(), log.c_str(),
                plays.c_str(), counted.c_str());
  return row;
}

}  // namespace

std::string ListText(const std::filesystem::path& folder) {
  const archive::Ledger ledger = archive::ReadLedger(folder);
  std::string text = Row("date", "log", "plays", "counted");
  for (const archive::ArchivedLog& log : archive::ArchivedLogs(folder)) {
    const archive::LedgerEntry* entry = nullptr;
    std::size_t records = 0;
    try {
      const std::string bytes = archive::ReadArchived(folder, log.name);
      // Also the number of the last record, for a range such as records 41-60.
      records = bytes.size() / asrun::kRecordSize;
      entry = archive::Find(ledger, archive::Sha256Hex(bytes));
    } catch (const Error&) {
      // Without its bytes there is no hash to look up, so the row goes by the file's name alone.
      text += Row(log.parts.date, log.parts.hashStart, "-", "unreadable (tbrecords check)");
      continue;
    }
    if (entry) {
      std::string counted = entry->waiting ? "waiting to be counted" : entry->when;
      if (entry->fromRecord > 1) {
        counted += ", records " + std::to_string(entry->fromRecord) + "-" + std::to_string(records);
      }
      if (!entry->usageAdded) counted += ", usage block owed";
      text += Row(log.parts.date, log.parts.hashStart, std::to_string(entry->plays), counted);
    } else {
      // A dash marks a log that cannot be counted.
      std::optional<int> plays = LogPlays(folder, log.name);
      text += Row(log.parts.date, log.parts.hashStart, plays ? std::to_string(*plays) : "-",
                  "not counted");
    }
  }
  return text;
}

}  // namespace tb::records_tool
