/*
 * Decides which days are past retention and has the writer remove them. PlanPrune only reads,
 * sorting the old days by whether the ledger holds their as-run logs; PruneDays acts on that plan.
 */
#include "history/retention.h"

#include "archive/ledger.h"
#include "history/day_files.h"
#include "history/iso_date.h"

namespace tb::history {

Prune PlanPrune(const std::filesystem::path& archive, const std::filesystem::path& asRunArchive,
                std::chrono::sys_days today, int keepDays) {
  // With 30 days kept on 2026-12-30 this is 2026-11-30; that day stays and earlier ones are past
  // retention.
  const std::string oldest = IsoDate(today - std::chrono::days{keepDays});
  const archive::Ledger ledger = archive::ReadLedger(asRunArchive);
  Prune plan;
  for (const std::string& date : Days(archive)) {
    // Days come oldest first, so the first one young enough ends the search.
    if (date >= oldest) break;
    // One log not in the ledger keeps the whole day. A day with no as-run log, or no manifest,
    // counts as counted and goes.
    bool counted = true;
    if (std::optional<Manifest> m = CurrentManifest(archive, date)) {
      for (const std::string& log : CurrentFiles(*m).asRunLogs) {
        counted = counted && archive::Find(ledger, m->Find(log)->sha256);
      }
    }
    (counted ? plan.removed : plan.keptUncounted).push_back(date);
  }
  return plan;
}

Prune PruneDays(HistoryWriter& writer, const std::filesystem::path& asRunArchive,
                const DateTime& when, const std::string& by, int keepDays) {
  Prune plan = PlanPrune(writer.archive(), asRunArchive, DayOf(when), keepDays);
  if (plan.removed.empty()) return plan;
  // The text names just the first and last day removed; days kept as uncounted may lie between
  // them.
  std::string days = plan.removed.front();
  if (plan.removed.size() > 1) days += " to " + plan.removed.back();
  // The correction is recorded before the removal, so if recording raises an error, the days are
  // still there.
  RecordCorrection(writer, {when, by, "retention of " + std::to_string(keepDays) + " days: prune",
                            std::to_string(plan.removed.size()) + " days kept, " + days,
                            "removed"});
  writer.RemoveDays(plan.removed);
  return plan;
}

}  // namespace tb::history
