#pragma once
// The airings of the day archives over a span of dates: every play of every as-run log kept,
// each with the status the day's reconciliation gives it (its current lists against its
// logs): aired, late, early, fault, or unscheduled.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reconcile/day_reconciliation.h"

namespace tb::report {

struct Station {
  std::string name;  // empty: the station's own, the only one
  std::filesystem::path history;
};

struct Airing {
  std::string station;
  std::string date;
  std::string time;  // actual, hh:mm:ss; empty when the log has none
  std::string cassette;
  std::string title;
  std::string duration;
  std::string vtr;
  std::string status;
  std::string list;  // empty: in no list
  std::size_t record = 0;  // in its list, or in the day's log when unscheduled
};

struct Span {
  std::chrono::sys_days from, to;
};

// Each date of the span that the stations' archives hold, reconciled, in date order per
// station; a date whose logs do not hold `hint` (when given) is skipped unread.
void ForEachReconciledDay(
    const std::vector<Station>& stations, const Span& span, const std::string& hint,
    const std::function<void(const Station&, const std::string& date,
                             const reconcile::DayReconciliation&)>& take);

// Puts airings in date, station and time order.
void SortAirings(std::vector<Airing>& airings);

// The airings in date and time order, of those cassettes that `wanted` takes (none: all).
// `hint` is text a wanted play's record must hold, so days without it are skipped unread.
std::vector<Airing> Airings(const std::vector<Station>& stations, const Span& span,
                            const std::function<bool(const Airing&)>& wanted,
                            const std::string& hint);

}  // namespace tb::report
