/*
 * Turns archived days into a sorted list of plays, each with its status. ForEachReconciledDay
 * reads and reconciles one date at a time and hands it to a callback; Airings uses it to collect
 * the plays matched to scheduled carts, then the unscheduled ones, keeps those wanted and sorts
 * them all. The index is given AllAirings, the same path with no filter and no hint.
 */
#include "reconcile/day_airings.h"

#include <algorithm>
#include <numeric>

#include "asrun/asrun_fields.h"
#include "asrun/asrun_log.h"
#include "asruncsv/csv_fields.h"
#include "history/day_archive.h"
#include "history/iso_date.h"
#include "history_index/airings_index.h"
#include "reconcile/archived_day.h"

namespace tb::reconcile {

namespace {

Airing FromPlay(const Station& station, const std::string& date, const asrun::Record& play,
                Status status, std::string list, std::size_t record) {
  Airing a;
  a.station = station.name;
  a.date = date;
  a.time = csv::Time(asrun::TimeAt(play, asrun::kActualSeconds));
  a.cassette = csv::Cassette(play);
  a.title = csv::Title(play);
  a.duration = asrun::DurationText(play);
  a.vtr = csv::Vtr(play);
  a.status = StatusWord(status);
  a.list = std::move(list);
  a.record = record;
  return a;
}

}  // namespace

void ForEachReconciledDay(
    const std::vector<Station>& stations, const Span& span, const std::string& hint,
    const std::function<void(const Station&, const std::string& date,
                             const DayReconciliation&)>& take) {
  const std::string from = history::IsoDate(span.from), to = history::IsoDate(span.to);
  for (const Station& station : stations) {
    // A day alone (a step's) is read without listing the archive's hundreds of days.
    const std::vector<std::string> days =
        from == to ? std::vector<std::string>{from} : history::Days(station.history);
    for (const std::string& date : days) {
      // ISO dates compare correctly as text, since year, month and day stand in that order at
      // fixed widths: "1991-03-09" comes before "1991-03-15".
      if (date < from || date > to) continue;
      ArchivedDay day = ReadArchivedDay(station.history, date);
      // A single date is not looked up in the archive first, so it may turn out to hold nothing.
      if (day.lists == 0 && day.logs == 0) continue;
      // The hint is sought in the day's whole log text, so a hit only lets the day through; the
      // plays themselves are still to be filtered.
      if (!hint.empty() && day.log.find(hint) == std::string::npos) continue;
      // The reconciliation lives only for this call: `take` must copy what it wants to keep.
      take(station, date,
           ReconcileDay(date, kDefaultTolerance, std::move(day.schedule),
                                   asrun::SplitLog(day.log, date + " as-run log")));
    }
  }
}

void SortAirings(std::vector<Airing>& airings) {
  // Their places sorted, then each airing moved once: sorting the airings themselves moved
  // each of a day's 1,800 about a dozen times.
  std::vector<std::size_t> order(airings.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Stable, so plays equal in date, station and time keep the order they were collected in: within
  // a day, scheduled ones before unscheduled.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::tie(airings[a].date, airings[a].station, airings[a].time) <
           std::tie(airings[b].date, airings[b].station, airings[b].time);
  });
  std::vector<Airing> sorted;
  sorted.reserve(airings.size());
  // Moving starts only after the sort, whose comparison reads the airings in their old places.
  for (std::size_t at : order) sorted.push_back(std::move(airings[at]));
  airings = std::move(sorted);
}

std::vector<Airing> Airings(const std::vector<Station>& stations, const Span& span,
                            const std::function<bool(const Airing&)>& wanted,
                            const std::string& hint) {
  std::vector<Airing> airings;
  ForEachReconciledDay(stations, span, hint, [&](const Station& station, const std::string& date,
                                                 const DayReconciliation& d) {
    auto add = [&](Airing a) {
      if (!wanted || wanted(a)) airings.push_back(std::move(a));
    };
    for (std::size_t c = 0; c < d.schedule.size(); ++c) {
      // Outcomes and schedule run in parallel: outcome c belongs to scheduled cart c.
      const CartOutcome& outcome = d.result.carts[c];
      // A cart without a play has no airing to list, so it is left out here and shows only in the
      // reconciliation.
      if (!outcome.play) continue;
      add(FromPlay(station, date, d.log[*outcome.play], outcome.status,
                   std::string(1, d.schedule[c].list),
                   static_cast<std::size_t>(d.schedule[c].record)));
    }
    for (std::size_t r : d.result.unscheduled) {
      // With no list to point into, the record is the play's place in the day's joined logs,
      // counted from 1: index 0 gives record 1.
      add(FromPlay(station, date, d.log[r], Status::Unscheduled, "", r + 1));
    }
  });
  SortAirings(airings);
  return airings;
}

std::vector<Airing> AllAirings(const Station& station, const Span& span) {
  return Airings({station}, span, {}, "");
}

void IndexInStep(const std::filesystem::path& history, const history::StepDone& step) {
  history_index::IndexStep(history, step, AllAirings);
}

}  // namespace tb::reconcile
