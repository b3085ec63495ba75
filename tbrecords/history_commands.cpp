/*
 * Does the day archive's upkeep for the check, prune, reindex and list commands. Check, prune and
 * reindex open a StationWriter first, so a step cut short is settled before the files are read.
 * The listing only asks for the plan of a prune, by the same keep limit, and so tells in advance
 * which days a prune would leave for want of a count.
 */
#include "tbrecords/history_commands.h"

#include "history/day_archive.h"
#include "history/history_check.h"
#include "history/iso_date.h"
#include "history/retention.h"
#include "history/station_history.h"
#include "history_index/airings_index.h"
#include "platform/core/error.h"
#include "platform/process/login_name.h"
#include "reconcile/day_airings.h"

namespace tb::records_tool {

void AddHistoryCheck(const Settings& settings, CheckReport& report) {
  try {
    history::StationWriter(settings);  // finishes or undoes a step cut short
  } catch (const Error& e) {
    // With the step unsettled, the files and chain are not checked: this one problem stands for
    // them.
    report.problems.push_back(e.what());
    return;
  }
  history::HistoryCheck check = history::CheckHistory(settings.history);
  for (std::string& problem : check.problems) report.problems.push_back(std::move(problem));
}

int PruneHistory(const Settings& settings, const DateTime& now, std::ostream& out) {
  history::HistoryWriter writer = history::StationWriter(settings);
  history::Prune prune = history::PruneDays(writer, settings.archive, now, LoginName(), settings.keepDays);
  // These lines come out whether or not a day is removed, so status 1 can follow them.
  for (const std::string& date : prune.keptUncounted) {
    out << date << " is kept: its as-run log was never counted.\n";
  }
  if (prune.removed.empty()) {
    out << "No day is older than " << settings.keepDays << " days: nothing was removed.\n";
    return 1;
  }
  // A single day prints as its own span, with the same date first and last.
  out << prune.removed.size() << (prune.removed.size() == 1 ? " day" : " days") << " removed, "
      << prune.removed.front() << " to " << prune.removed.back() << ".\n";
  return 0;
}

std::string KeptDaysText(const Settings& settings, const DateTime& now) {
  history::Prune plan =
      history::PlanPrune(settings.history, settings.archive, history::DayOf(now), settings.keepDays);
  std::string text;
  for (const std::string& date : plan.keptUncounted) {
    text += date + "  kept past " + std::to_string(settings.keepDays) +
            " days: its as-run log was never counted\n";
  }
  return text;
}

int ReindexHistory(const Settings& settings, std::ostream& out) {
  history::StationWriter(settings);  // finishes or undoes a step cut short
  const std::size_t airings = history_index::RebuildIndex(settings.history, reconcile::AllAirings);
  out << history_index::kIndexFile << ": " << airings << (airings == 1 ? " airing" : " airings")
      << " indexed from the day archive's files.\n";
  return 0;
}

}  // namespace tb::records_tool
