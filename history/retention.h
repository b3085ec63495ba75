#pragma once
// Retention: the days older than TB_KEEP_DAYS go, but for a day whose as-run log was never
// counted, which stays until it is. The prune is itself a correction in the history.
#include <chrono>
#include <string>
#include <vector>

#include "history/corrections.h"
#include "history/day_archive.h"

namespace tb::history {

struct Prune {
  std::vector<std::string> removed;
  std::vector<std::string> keptUncounted;  // past retention, kept: a log never counted
};

// The days before `today` less `keepDays` days, and which of them stay: a log counted is one
// in the ledger of the as-run archive `asRunArchive`.
Prune PlanPrune(const std::filesystem::path& history, const std::filesystem::path& asRunArchive,
                std::chrono::sys_days today, int keepDays);

// Removes the planned days and records it as a correction by `by` at `when`; nothing is
// recorded when nothing is removed.
Prune PruneDays(HistoryWriter& writer, const std::filesystem::path& asRunArchive,
                const DateTime& when, const std::string& by, int keepDays);

}  // namespace tb::history
