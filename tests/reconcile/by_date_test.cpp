/*
 * Runs RECONCILE through the program's own entry point on a test station and checks that a past
 * day can be reconciled again by its date. The first test archives a Friday's lists, reconciles
 * the weekday, replaces the weekday's files and then asks for the date, expecting the same CSV.
 * That order matters, since the weekday run is what puts the log and the CSV into the archive. The
 * second test asks for a date that was never archived and expects exit code 53.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "history/day_archive.h"
#include "history/day_files.h"
#include "history/history_check.h"
#include "history/station_history.h"
#include "reconcile/reconcile_csv.h"
#include "reconcile/run_reconcile.h"
#include "tests/reconcile/reconcile_fixture.h"
#include "tests/support/fakes.h"
#include "tests/support/station_records.h"

namespace tb::reconcile {
namespace {

using namespace testing;

const std::vector<std::string> kFridayListA = {Event(1, "NEWS", 60), Cart(2, "1000", Time{8, 0, 0}),
                                               Cart(3, "1001")};
const std::vector<asrun::Record> kFriday = {DateRecord(0x03, 0x15, 0x91),
                                            Aired("1000", Time{8, 0, 0}, Time{8, 0, 1}),
                                            Aired("1001", {}, Time{8, 0, 31})};

struct Station {
  StationDir dir;
  MemoryPrinter printer;
  std::ostringstream out, err;
  // out is emptied before each run so that its text can be compared whole, while err gathers the
  // messages of every run.
  int Run(const std::vector<std::string>& args) {
    out.str("");
    std::istringstream in;
    return program::Run(kProgram, dir.Settings(), args, {in, out, err}, ParseCommandLine,
                        [&](const program::Context& run, const CommandLine& line) {
                          return Reconcile(run.settings, line, printer, run.out, run.err);
                        });
  }
};

TEST(ReconcileByDate, ADateIsReconciledFromTheArchiveAfterTheWeekdaysFilesWereReplaced) {
  Station s;
  s.dir.Write("LOG-FRI.DAT", "FRIDAY   03-15-1991\r\n");
  s.dir.Write("A-FRI.LST", ListFile(kFridayListA));
  {
    // The writer is destroyed when this block ends, before RECONCILE works on the same history.
    history::HistoryWriter writer(s.dir.Settings().history);
    history::KeepDailyJob(writer, s.dir.Drives(), "FRI", {});
  }
  // Written after the job's step, so only the RECONCILE run below can bring these plays into the
  // archive.
  s.dir.Write("drive-b/ASRUN.LOG", LogBytes(kFriday));
  EXPECT_EQ(s.Run({"FRI", "--no-print"}), 0) << s.err.str();
  const std::string csv = s.dir.Read("RECON-FRI.CSV");
  // The log and the CSV went in as one step after the job's, each listed with its own hash.
  const history::Manifest kept = *history::CurrentManifest(s.dir.Settings().history, "1991-03-15");
  EXPECT_EQ(kept.sequence, 2);
  EXPECT_EQ(history::CurrentFiles(kept).asRunLogs.size(), 1u);
  EXPECT_FALSE(history::CurrentFiles(kept).reconciliation.empty());
  EXPECT_EQ(history::CheckHistory(s.dir.Settings().history).problems, std::vector<std::string>{});

  // The next Friday's job replaces the weekday's files and the disk.
  s.dir.Write("LOG-FRI.DAT", "FRIDAY   03-22-1991\r\n");
  s.dir.Write("A-FRI.LST", ListFile({Event(1, "OTHER", 60), Cart(2, "4000", Time{9, 0, 0})}));
  // The live log is now empty and the live list names only cart 4000, so a run that read them
  // could not report 2 aired.
  s.dir.Write("drive-b/ASRUN.LOG", "");
  EXPECT_EQ(s.Run({"1991-03-15", "--no-print"}), 0) << s.err.str();
  EXPECT_EQ(s.out.str(), "RECONCILE: 1991-03-15: 2 aired, 0 late, 0 early, 0 fault, 0 missed, "
                         "0 unscheduled; RECON-1991-03-15.CSV written\n");
  EXPECT_EQ(s.dir.Read("RECON-1991-03-15.CSV"), csv) << "the same CSV as on the day";

  const history::Manifest m = *history::CurrentManifest(s.dir.Settings().history, "1991-03-15");
  const history::DayFiles files = history::CurrentFiles(m);
  EXPECT_EQ(files.asRunLogs.size(), 1u) << "the log RECONCILE read is kept under its date";
  EXPECT_EQ(history::ReadDayFile(s.dir.Settings().history, "1991-03-15", files.reconciliation), csv);
}

TEST(ReconcileByDate, ADateTheArchiveDoesNotHoldIsAFileNotFound) {
  Station s;
  EXPECT_EQ(s.Run({"1991-03-15", "--no-print"}), 53);
  EXPECT_NE(s.err.str().find("no playlists of 1991-03-15 in the day archive"), std::string::npos)
      << s.err.str();
}

}  // namespace
}  // namespace tb::reconcile
