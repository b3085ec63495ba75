/*
 * Turns one log's records into CSV rows in their stored order, carrying the log date forward from
 * row to row. LogRows starts with no date, so rows before the first dated record have an empty
 * first column, and no date passes from one log to the next.
 */
#include "asruncsv/asrun_csv.h"

#include <cstdio>

#include "asrun/asrun_fields.h"
#include "asrun/log_date.h"
#include "asruncsv/csv_fields.h"
#include "asruncsv/csv_row.h"

namespace tb::asruncsv {

namespace {

// About the length of a row, so that the text grows only once or twice.
constexpr std::size_t kRowLength = 90;

std::string KindText(std::uint8_t kind) {
  char text[8];
  std::snprintf(text, sizeof text, "%02Xh", kind);
  return text;
}

}  // namespace

std::string HeaderRow() {
  const std::vector<std::string> columns = {"log_date", "record",   "kind",  "scheduled",
                                            "aired",    "cassette", "title", "duration",
                                            "vtr",      "error1",   "error2"};
  return csv::Row(columns);
}

std::string LogRows(const std::vector<asrun::Record>& records) {
  std::string rows;
  rows.reserve(records.size() * kRowLength);
  asrun::LogDate date;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const asrun::Record& r = records[i];
    // Comes before the row is written, so that a record bringing a new date already shows it.
    date.Update(r);
    const std::string number = std::to_string(i + 1);
    if (r[asrun::kKind] == asrun::kDateRecord) {
      // The eight empty fields keep this row at the header's eleven columns.
      csv::AppendRow(rows, {date.TwoDigitText(), number, KindText(r[asrun::kKind]), {}, {}, {}, {}, {},
                            {}, {}, {}});
      continue;
    }
    // The list holds views of temporary strings, which live until the call ends; AppendRow copies
    // them into rows before that.
    csv::AppendRow(rows, {date.TwoDigitText(), number, KindText(r[asrun::kKind]),
                          csv::Time(asrun::TimeAt(r, asrun::kScheduledSeconds)),
                          csv::Time(asrun::TimeAt(r, asrun::kActualSeconds)), csv::Cassette(r),
                          csv::Title(r), asrun::DurationText(r), csv::Vtr(r),
                          asrun::ErrorWords(r[asrun::kError1]), asrun::ErrorWords(r[asrun::kError2])});
  }
  return rows;
}

}  // namespace tb::asruncsv
