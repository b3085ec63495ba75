#include "reconcile/reconcile_csv.h"

#include "asrun/asrun_fields.h"
#include "asruncsv/csv_fields.h"
#include "asruncsv/csv_row.h"

namespace tb::reconcile {

namespace {

// One row: the cart's own fields (an unscheduled play's), then what aired: the time, the
// offset, the running time, the VTR and the errors, all empty for a cart that did not air.
void AppendCartRow(std::string& csv, std::string_view status, std::string_view list,
                   std::size_t record, std::string_view cassette, std::string_view title,
                   const std::optional<playlist::BcdTime>& scheduled, const asrun::Record* play,
                   std::optional<int> offset) {
  const std::string number = std::to_string(record);
  const std::string scheduledText = csv::Time(scheduled);
  if (!play) {
    csv::AppendRow(csv, {status, list, number, cassette, title, scheduledText, {}, {}, {}, {}, {}});
    return;
  }
  csv::AppendRow(csv, {status, list, number, cassette, title, scheduledText,
                       csv::Time(asrun::TimeAt(*play, asrun::kActualSeconds)),
                       offset ? std::to_string(*offset) : std::string(), asrun::DurationText(*play),
                       csv::Vtr(*play),
                       asrun::ErrorWords((*play)[asrun::kError1], (*play)[asrun::kError2])});
}

// About the length of a row, so that the text grows only once or twice.
constexpr std::size_t kRowLength = 80;

}  // namespace

std::string ReconciliationCsv(const std::vector<ScheduledCart>& schedule,
                              const std::vector<asrun::Record>& log,
                              const Reconciliation& result) {
  const std::vector<std::string> columns = {"status",    "list",  "record",   "cassette",
                                            "title",     "scheduled", "aired", "offset_s",
                                            "duration",  "vtr",   "error"};
  std::string csv;
  csv.reserve((schedule.size() + result.unscheduled.size() + 1) * kRowLength);
  csv::AppendRow(csv, columns);
  for (std::size_t c = 0; c < schedule.size(); ++c) {
    const ScheduledCart& cart = schedule[c];
    const CartOutcome& outcome = result.carts[c];
    AppendCartRow(csv, StatusWord(outcome.status), std::string_view(&cart.list, 1), cart.record,
                  csv::Text(cart.cassette), csv::Text(cart.title), cart.scheduled,
                  outcome.play ? &log[*outcome.play] : nullptr, outcome.offset);
  }
  for (std::size_t r : result.unscheduled) {
    const asrun::Record& play = log[r];
    AppendCartRow(csv, StatusWord(Status::Unscheduled), "", r + 1, csv::Cassette(play),
                  csv::Title(play), asrun::TimeAt(play, asrun::kScheduledSeconds), &play,
                  std::nullopt);
  }
  return csv;
}

}  // namespace tb::reconcile
