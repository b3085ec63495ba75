/*
 * Runs the RECONCILE program inside the test process and compares its exit status, console text,
 * CSV file and printout. ReconcileRun lays out a Friday with two lists and a log on drive B:, and
 * its Run passes arguments through the command-line parser to Reconcile, with printer and output
 * streams in memory. Tests change the directory or the printer between construction and Run. The
 * status is 0 for a day without exceptions, 1 for one with some, 2 for a refused command line, and
 * otherwise the error's number. The last test checks a log's weekday directly.
 */
#include "reconcile/run_reconcile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "reconcile/log_day.h"
#include "reconcile/reconcile_csv.h"
#include "tests/reconcile/reconcile_fixture.h"
#include "tests/support/fakes.h"
#include "tests/support/station_records.h"

namespace tb::reconcile {
namespace {

using namespace testing;

const std::vector<std::string> kListA = {Event(1, "NEWS", 60), Cart(2, "1000", Time{8, 0, 0}),
                                         Cart(3, "1001")};
const std::vector<std::string> kListB = {Event(1, "NOON", 60), Cart(2, "2000", Time{12, 0, 0})};
// Cassette 1000 airs 1 second after its time and 2000 airs 2 seconds after, so the day has no
// exceptions at a tolerance of 10. Cassette 1001 has no scheduled time in the list or in the log.
const std::vector<asrun::Record> kAllAired = {
    DateRecord(0x03, 0x15, 0x91), Aired("1000", Time{8, 0, 0}, Time{8, 0, 1}),
    Aired("1001", {}, Time{8, 0, 31}), Aired("2000", Time{12, 0, 0}, Time{12, 0, 2})};

struct ReconcileRun {
  ReconcileRun() {
    dir.Write("A-FRI.LST", ListFile(kListA));
    // The lower-case name makes the run depend on finding lists without regard to case; the CSV
    // still has to show the letter as B.
    dir.Write("b-fri.lst", ListFile(kListB));
    dir.Write("drive-b/ASRUN.LOG", LogBytes(kAllAired));
  }
  // A run of the program, as its main runs it, with the memory printer.
  int Run(const std::vector<std::string>& args) {
    // Standard input is empty. The out and err streams keep their text, so a second Run on the
    // same object would add to the first one's.
    std::istringstream in;
    return program::Run(kProgram, dir.Settings(), args, {in, out, err}, ParseCommandLine,
                        [&](const program::Context& run, const CommandLine& line) {
                          return Reconcile(run.settings.drives, line, printer, run.out, run.err);
                        });
  }

  StationDir dir;
  MemoryPrinter printer;
  std::ostringstream out, err;
};

TEST(RunReconcile, WritesTheCsvAndPrintsTheReport) {
  ReconcileRun t;
  // The old file must be replaced whole: the full CSV text is compared below, so a leftover line
  // would fail the test.
  t.dir.Write("RECON-FRI.CSV", "an older reconciliation\r\n");
  EXPECT_EQ(t.Run({"fri"}), 0) << t.err.str();
  EXPECT_EQ(t.out.str(),
            "RECONCILE: FRI: 3 aired, 0 late, 0 early, 0 fault, 0 missed, 0 unscheduled; "
            "RECON-FRI.CSV written, report printed\n");
  EXPECT_EQ(t.err.str(), "");
  DayReconciliation d = Reconciled({{'A', kListA}, {'B', kListB}}, kAllAired, 10, "FRI");
  EXPECT_EQ(t.dir.Read("RECON-FRI.CSV"), ReconciliationCsv(d.schedule, d.log, d.result));
  EXPECT_EQ(t.printer.output.rfind("\r\nRECONCILIATION  -  FRI  -  Log Date: 03-15-91\r\n", 0), 0u);
  EXPECT_NE(t.printer.output.find("No exceptions"), std::string::npos);
}

TEST(RunReconcile, OptionsNameTheLogTheCsvTheToleranceAndSkipThePrint) {
  ReconcileRun t;
  std::filesystem::create_directories(t.dir.Path() / "ASRUN");
  std::filesystem::create_directories(t.dir.Path() / "out");
  std::vector<asrun::Record> log = kAllAired;
  // Index 1 is cassette 1000, after the date record. Six seconds is past the --late limit of 5
  // given below, so the item turns late and the exit status becomes 1.
  log[1] = Aired("1000", Time{8, 0, 0}, Time{8, 0, 6});
  t.dir.Write("ASRUN/ASRUN-1991-03-15.LOG", LogBytes(log));
  EXPECT_EQ(t.Run({"--log", "ASRUN/ASRUN-1991-03-15.LOG", "--late", "5", "--csv", "out/fri.csv",
                   "--no-print", "FRI"}),
            1);
  EXPECT_EQ(t.out.str(),
            "RECONCILE: FRI: 2 aired, 1 late, 0 early, 0 fault, 0 missed, 0 unscheduled; "
            "out/fri.csv written\n");
  EXPECT_EQ(t.printer.opens, 0);
  EXPECT_FALSE(t.dir.Has("RECON-FRI.CSV"));
  EXPECT_NE(t.dir.Read("out/fri.csv").find("late,A,2,1000,NEWS,08:00:00,08:00:06,6,"),
            std::string::npos);
}

TEST(RunReconcile, ALogOfAnotherDayIsComparedAllTheSame) {
  ReconcileRun t;
  t.dir.Write("A-MON.LST", ListFile(kListA));
  // The log holds cassette 2000, which list A lacks, and Monday has no list B, so that play is
  // unscheduled. The differing date gives a message on standard error and does not stop the
  // comparison.
  EXPECT_EQ(t.Run({"MON", "--no-print"}), 1);
  EXPECT_EQ(t.err.str(), "RECONCILE: the log is dated FRI 03-15-91, not MON; compared all the same\n");
  EXPECT_EQ(t.out.str(),
            "RECONCILE: MON: 2 aired, 0 late, 0 early, 0 fault, 0 missed, 1 unscheduled; "
            "RECON-MON.CSV written\n");
}

TEST(RunReconcile, ErrorsEndWithTheirNumber) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::function<void(ReconcileRun&)> setUp;
    int status;
    std::string message;  // how the message on standard error starts
    bool csvWritten = false;
  };
  // Removing ASRUN.LOG alone gives 53, while removing the whole drive folder gives 71. One stray
  // byte after whole 64-byte records is enough for error 62, in a list as in the log. The two
  // printer cases expect a CSV, because it is written before the report is printed.
  const Case cases[] = {
      {"no lists for the day", {"SAT"}, {}, 53,
       "RECONCILE: File not found (error 53): no playlists ?-SAT.LST in the station directory\n"},
      {"no log", {"FRI"},
       [](ReconcileRun& t) { std::filesystem::remove(t.dir.DriveB() / "ASRUN.LOG"); }, 53,
       "RECONCILE: File not found (error 53): B:ASRUN.LOG\n"},
      {"no drive B:", {"FRI"}, [](ReconcileRun& t) { std::filesystem::remove_all(t.dir.DriveB()); },
       71,
       "RECONCILE: Disk not ready (error 71)"},
      {"no such archived log", {"FRI", "--log", "ASRUN/NONE.LOG"}, {}, 53,
       "RECONCILE: File not found (error 53): ASRUN/NONE.LOG\n"},
      {"a list that ends inside a record", {"FRI"},
       [](ReconcileRun& t) { t.dir.Write("b-fri.lst", ListFile(kListB) + "x"); }, 62,
       "RECONCILE: Input past end of file (error 62): b-fri.lst ends inside a record\n"},
      {"a log that ends inside a record", {"FRI"},
       [](ReconcileRun& t) { t.dir.Write("drive-b/ASRUN.LOG", LogBytes(kAllAired) + "x"); }, 62,
       "RECONCILE: Input past end of file (error 62): B:ASRUN.LOG ends in a partial record (1 of "
       "64 bytes)\n"},
      {"the printer not ready: the CSV is written all the same", {"FRI"},
       [](ReconcileRun& t) { t.printer.status = 0x10; }, 68,
       "RECONCILE: Device unavailable (error 68): lpt1: not ready; RECON-FRI.CSV was written; the "
       "report did not print\n",
       true},
      {"the printer runs out of paper", {"FRI"},
       [](ReconcileRun& t) { t.printer.failWritesWith = 27; }, 27,
       "RECONCILE: Out of paper (error 27)", true},
  };
  for (const Case& c : cases) {
    ReconcileRun t;
    // Calling an empty std::function throws, and the cases without a setup leave it empty.
    if (c.setUp) c.setUp(t);
    EXPECT_EQ(t.Run(c.args), c.status) << c.name;
    EXPECT_EQ(t.err.str().substr(0, c.message.size()), c.message) << c.name;
    EXPECT_EQ(t.dir.Has("RECON-FRI.CSV"), c.csvWritten) << c.name;
    if (!c.csvWritten) {
      EXPECT_EQ(t.out.str(), "") << c.name;
    }
  }
}

TEST(RunReconcile, CommandLine) {
  // The day must be a bare name: a path, a file name or a wildcard is refused. For --late, 43200
  // seconds, which is half a day, is refused just as -1 is.
  const std::vector<std::string> refused[] = {
      {},           {"MON", "TUE"},       {"../MON"},         {"MON.LST"},
      {"*"},        {"--late", "-1", "MON"}, {"--late", "43200", "MON"}, {"--late", "x", "MON"},
      {"MON", "--log"}, {"--csv", "", "MON"}, {"--bogus", "MON"},
  };
  for (const std::vector<std::string>& args : refused) {
    ReconcileRun t;
    std::string joined;
    // The brackets keep an empty argument visible: --csv with an empty name reads [--csv][][MON].
    for (const std::string& a : args) joined += "[" + a + "]";
    EXPECT_EQ(t.Run(args), 2) << joined;
    EXPECT_EQ(t.err.str().rfind("RECONCILE: ", 0), 0u) << joined;
    EXPECT_NE(t.err.str().find("\nusage: RECONCILE <day>"), std::string::npos) << joined;
    EXPECT_EQ(t.dir.Files(), (std::vector<std::string>{"A-FRI.LST", "b-fri.lst"})) << joined;
  }
  ReconcileRun help;
  // Help wins over a day on the same line: usage goes to standard output, the status is 0 and no
  // file is written beside the lists.
  EXPECT_EQ(help.Run({"MON", "--help"}), 0);
  EXPECT_EQ(help.out.str().rfind("usage: RECONCILE <day>", 0), 0u);
  EXPECT_EQ(help.dir.Files(), (std::vector<std::string>{"A-FRI.LST", "b-fri.lst"}));
}

TEST(LogDay, TheLogsOwnWeekday) {
  struct Case {
    std::vector<asrun::Record> log;
    std::string day;
    std::optional<std::string_view> other;
  };
  // No other day is reported when the weekdays agree, when the day asked for is not a weekday
  // (XMAS), or when the log yields no real date, as with an empty log or 02-30. The years 05 and
  // 69 fall in 2005 and 2069. A date record of FFh bytes is passed over, so the last case starts
  // from 03-16-91, a Saturday.
  const Case cases[] = {
      {{DateRecord(0x03, 0x15, 0x91)}, "MON", "FRI"},
      {{DateRecord(0x03, 0x15, 0x91)}, "FRI", std::nullopt},
      {{DateRecord(0x03, 0x15, 0x91)}, "XMAS", std::nullopt},
      {{}, "MON", std::nullopt},
      {{DateRecord(0x02, 0x30, 0x91)}, "MON", std::nullopt},
      {{DateRecord(0x01, 0x01, 0x05)}, "MON", "SAT"},
      {{DateRecord(0x12, 0x31, 0x99)}, "FRI", std::nullopt},
      // The archive's years: 70-79 are the 1970s (01-01-1975 a Wednesday, not 2075's Tuesday).
      {{DateRecord(0x01, 0x01, 0x75)}, "MON", "WED"},
      {{DateRecord(0x01, 0x01, 0x70)}, "MON", "THU"},
      {{DateRecord(0x01, 0x01, 0x69)}, "MON", "TUE"},
      // The first date counts, not the one the log reaches after midnight.
      {{DateRecord(0xFF, 0xFF, 0xFF), Play("1000"), DateRecord(0x03, 0x16, 0x91),
        DateRecord(0x03, 0x17, 0x91)},
       "FRI", "SAT"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OtherDay(FirstLogDate(c.log), c.day), c.other) << c.day;
  }
}

}  // namespace
}  // namespace tb::reconcile
