#pragma once
// The ledger of the as-run logs whose plays have been counted: LEDGER.TXT in the archive, one
// line per log, "HASH DATE WHEN PLAYS USAGE COUNTS" and CR LF:
//   HASH   the log's SHA-256 (64 hex digits)
//   DATE   the log's date, YYYY-MM-DD
//   WHEN   when it was counted, YYYY-MM-DDTHH:MM:SS (local time)
//   PLAYS  the plays it added
//   USAGE  "owed" until its usage block is in TB_USAGE.RPT, then "added"
//   COUNTS the first 12 hex digits of the SHA-256 of cassette.rpt as it was before the count
//          (the cassette.bak the count left), by which a restore of cassette.bak knows that
//          it undoes this count
// and, only where they apply, in this order:
//   from=N   the log began with a log counted before: only its records from N on counted
//   waiting  its plays wait to be counted (cassette.rpt could not be used when it was
//            printed); PLAYS are the plays it will add, COUNTS is 000000000000
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tb::archive {

inline constexpr const char* kLedgerName = "LEDGER.TXT";

struct LedgerEntry {
  std::string hash;
  std::string date;
  std::string when;
  int plays = 0;
  bool usageAdded = false;
  std::string counts;
  int fromRecord = 1;    // the first record counted
  bool waiting = false;  // not counted yet
  bool operator==(const LedgerEntry&) const = default;
};

using Ledger = std::vector<LedgerEntry>;

// The ledger in the archive's folder.
std::filesystem::path LedgerPath(const std::filesystem::path& folder);

std::string LedgerText(const Ledger& ledger);
std::optional<LedgerEntry> ParseLedgerLine(std::string_view line);

// The ledger's entries; none when it is missing. A line that is not an entry raises
// DamagedFile (72) naming it.
Ledger ReadLedger(const std::filesystem::path& folder);

// COUNTS of an entry whose plays wait.
inline constexpr const char* kNoCounts = "000000000000";

// The entry of the log with that hash, or nothing.
const LedgerEntry* Find(const Ledger& ledger, std::string_view hash);

}  // namespace tb::archive
