/*
 * Gathers one date from the day archive: its manifest leads to the current lists, which build one
 * schedule, and to the as-run logs, which are joined into one text.
 */
#include "reconcile/archived_day.h"

#include "history/day_archive.h"
#include "history/day_files.h"

namespace tb::reconcile {

ArchivedDay ReadArchivedDay(const std::filesystem::path& history, const std::string& date) {
  ArchivedDay day;
  const std::optional<history::Manifest> manifest = history::CurrentManifest(history, date);
  // Both counts stay 0 here, which ForEachReconciledDay takes as a day to pass over.
  if (!manifest) return day;
  const history::DayFiles files = history::CurrentFiles(*manifest);
  for (const std::string& name : files.lists) {
    AddList(history::ListLetter(name), history::ReadDayFile(history, date, name), name,
            day.schedule);
  }
  // Counted by files, so a list without carts still differs from no list.
  day.lists = static_cast<int>(files.lists.size());
  for (const std::string& log : history::DayAsRunLogs(history, *manifest)) {
    day.log += log;
    ++day.logs;
  }
  return day;
}

}  // namespace tb::reconcile
