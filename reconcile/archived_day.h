#pragma once
// An air date as the day archive holds it: the schedule of its current lists and its as-run
// logs, whatever has become of the weekday's files since.
#include <filesystem>
#include <string>
#include <vector>

#include "reconcile/schedule.h"

namespace tb::reconcile {

struct ArchivedDay {
  std::vector<ScheduledCart> schedule;  // empty: no lists kept
  std::string log;                      // the day's as-run logs, one after another
  int lists = 0;
  int logs = 0;
};

// The date's lists and logs; nothing of either for a date the archive does not hold. Raises
// the error of a file that cannot be read.
ArchivedDay ReadArchivedDay(const std::filesystem::path& history, const std::string& date);

}  // namespace tb::reconcile
