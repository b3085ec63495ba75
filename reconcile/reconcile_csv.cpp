#include "reconcile/reconcile_csv.h"

#include "asruncsv/csv_fields.h"
#include "asruncsv/csv_row.h"
#include "records/asrun_fields.h"

namespace tb::reconcile {

namespace {

// aired, offset_s, duration, vtr, error: empty for a cart that did not air.
void AddPlayFields(std::vector<std::string>& row, const asrun::Record* play,
                   std::optional<int> offset) {
  if (!play) {
    row.resize(row.size() + 5);
    return;
  }
  row.insert(row.end(), {csv::Time(asrun::TimeAt(*play, asrun::kActualSeconds)),
                         offset ? std::to_string(*offset) : "", asrun::DurationText(*play),
                         csv::Vtr(*play),
                         asrun::ErrorWords((*play)[asrun::kError1], (*play)[asrun::kError2])});
}

}  // namespace

std::string ReconciliationCsv(const std::vector<ScheduledCart>& schedule,
                              const std::vector<asrun::Record>& log,
                              const Reconciliation& result) {
  const std::vector<std::string> columns = {"status",    "list",  "record",   "cassette",
                                            "title",     "scheduled", "aired", "offset_s",
                                            "duration",  "vtr",   "error"};
  std::string csv = csv::Row(columns);
  for (std::size_t c = 0; c < schedule.size(); ++c) {
    const ScheduledCart& cart = schedule[c];
    const CartOutcome& outcome = result.carts[c];
    std::vector<std::string> row = {std::string(StatusWord(outcome.status)),
                                    std::string(1, cart.list),
                                    std::to_string(cart.record),
                                    csv::Text(cart.cassette),
                                    csv::Text(cart.title),
                                    csv::Time(cart.scheduled)};
    AddPlayFields(row, outcome.play ? &log[*outcome.play] : nullptr, outcome.offset);
    csv::AppendRow(csv, row);
  }
  for (std::size_t r : result.unscheduled) {
    const asrun::Record& play = log[r];
    std::vector<std::string> row = {std::string(StatusWord(Status::Unscheduled)),
                                    "",
                                    std::to_string(r + 1),
                                    csv::Cassette(play),
                                    csv::Title(play),
                                    csv::Time(asrun::TimeAt(play, asrun::kScheduledSeconds))};
    AddPlayFields(row, &play, std::nullopt);
    csv::AppendRow(csv, row);
  }
  return csv;
}

}  // namespace tb::reconcile
