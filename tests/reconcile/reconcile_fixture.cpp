/*
 * Turns small playlists and play records written in a test into the inputs of ReconcileDay, and
 * its result back into short text. Schedule joins a list's records into one file image and has
 * AddList add its carts to a shared vector, list by list; Reconciled passes that vector on with
 * the log. Outcomes reads the CSV text back, so a test of matching exercises the CSV writer too.
 */
#include "tests/reconcile/reconcile_fixture.h"

#include <gtest/gtest.h>

#include "reconcile/reconcile_csv.h"
#include "tests/support/csv_table.h"
#include "tests/support/station_records.h"

namespace tb::testing {

namespace {

// Seconds come first and hours last: 8:00:31 becomes 31h 00h 08h. A missing time is three FFh
// bytes, which no pair of BCD digits can equal.
std::array<std::uint8_t, 3> BcdBytes(std::optional<Time> t) {
  if (!t) return {0xFF, 0xFF, 0xFF};
  return {playlist::PackedBcd(t->seconds), playlist::PackedBcd(t->minutes),
          playlist::PackedBcd(t->hours)};
}

}  // namespace

asrun::Record Aired(const std::string& cassette, std::optional<Time> scheduled,
                    std::optional<Time> actual, std::uint8_t error1, std::uint8_t error2) {
  PlayFields f;
  f.cassette = cassette;
  f.scheduled = BcdBytes(scheduled);
  f.actual = BcdBytes(actual);
  f.error1 = error1;
  f.error2 = error2;
  f.date = {0x15, 0x03, 0x91};
  return Play(f);
}

std::string ListFile(const std::vector<std::string>& records) {
  std::string file;
  for (const std::string& r : records) file += r;
  return file;
}

std::vector<reconcile::ScheduledCart> Schedule(const std::vector<List>& lists) {
  std::vector<reconcile::ScheduledCart> carts;
  for (const auto& [letter, records] : lists) {
    reconcile::AddList(letter, ListFile(records), std::string(1, letter) + "-MON.LST", carts);
  }
  return carts;
}

reconcile::DayReconciliation Reconciled(const std::vector<List>& lists,
                                        const std::vector<asrun::Record>& log, int tolerance,
                                        const std::string& day) {
  return reconcile::ReconcileDay(day, tolerance, Schedule(lists), log);
}

std::vector<std::string> Outcomes(const reconcile::DayReconciliation& d) {
  CsvTable rows = ReadCsv(reconcile::ReconciliationCsv(d.schedule, d.log, d.result));
  std::vector<std::string> outcomes;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const std::vector<std::string>& row = rows[i];
    EXPECT_EQ(row.size(), 11u);
    // EXPECT_EQ does not end the function, so a row of another width is skipped here before
    // row[10] is read.
    if (row.size() != 11) continue;
    std::string text = row[0] + " " + row[1] + row[2] + " #" + row[3];
    if (!row[6].empty()) text += " @" + row[6];
    if (!row[7].empty()) text += " " + row[7] + "s";
    if (!row[10].empty()) text += " " + row[10];
    outcomes.push_back(text);
  }
  return outcomes;
}

}  // namespace tb::testing
