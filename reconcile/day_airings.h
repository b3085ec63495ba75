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

#include "history/day_archive.h"
#include "history_index/airing.h"
#include "reconcile/day_reconciliation.h"

namespace tb::reconcile {

using history_index::Airing;
using history_index::Span;
using history_index::Station;

// Each date of the span that the stations' archives hold, reconciled, in date order per
// station; a date whose logs do not hold `hint` (when given) is skipped unread.
void ForEachReconciledDay(
    const std::vector<Station>& stations, const Span& span, const std::string& hint,
    const std::function<void(const Station&, const std::string& date,
                             const DayReconciliation&)>& take);

// Puts airings in date, station and time order.
void SortAirings(std::vector<Airing>& airings);

// The airings in date and time order, of those cassettes that `wanted` takes (none: all).
// `hint` is text a wanted play's record must hold, so days without it are skipped unread.
std::vector<Airing> Airings(const std::vector<Station>& stations, const Span& span,
                            const std::function<bool(const Airing&)>& wanted,
                            const std::string& hint);

// Every airing of the station over the span (the index's reading of the files).
std::vector<Airing> AllAirings(const Station& station, const Span& span);

// What a program that writes the station's history keeps in step with it: the index.
void IndexInStep(const std::filesystem::path& history, const history::StepDone& step);

}  // namespace tb::reconcile
