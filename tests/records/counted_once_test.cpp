// Each as-run log is counted once and kept in the archive; a crash never leaves a count
// without its ledger entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "archive/ledger.h"
#include "archive/sha256.h"
#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "play_counts/play_counts.h"
#include "play_counts/records_change.h"
#include "records/asrun_printout.h"
#include "records/load_play_counts.h"
#include "task_kit/error_window.h"
#include "tests/records/records_fixture.h"
#include "tests/support/fault_points.h"

namespace tb {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Padded to 38 characters, the same width as the "Now printing" text that the task shows at the
// same place, row 11, column 21.
const std::string kCountedBefore = "  Counted before: no plays added...   ";

// Two plays of 1234 and one of 9999: on the starting counts of 7 and 0 this log gives 9 and 1.
const std::string kLog = LogBytes({DateRecord(0x03, 0x15, 0x91), Play("1234", 1), Play("1234", 2),
                                   Play("9999", 3)});
const std::string kOtherLog = LogBytes({DateRecord(0x03, 0x16, 0x91), Play("1000", 1)});

// One station directory, printed in again and again, each time on a fresh tbutil.
struct Evening {
  StationDir dir;
  Evening() { dir.Write("cassette.rpt", CountFile({{1234, 7}})); }
  void Log(const std::string& bytes) const { dir.Write("drive-b/ASRUN.LOG", bytes); }
  // How the task ended ("end 0", "error 27") and what it sent to the printer.
  struct Run {
    std::string ending;
    std::string printed;
  };
  // The station is new at each call and the directory is not, so what one printout passes to the
  // next goes through files. With failWritesWith at 0 the printer works; otherwise it fails after
  // 10 bytes, once printing has begun. ProgramEnd is the normal way out, so "returned" would mean
  // a task that went back to its caller.
  Run Print(int failWritesWith = 0) const {
    FakeStation station(dir);
    station.printer.failWritesWith = failWritesWith;
    station.printer.failAfterBytes = 10;
    station.keyboard.Type("PY");
    Run run;
    try {
      AsRunPrintout(station.app);
      run.ending = "returned";
    } catch (const ProgramEnd& end) {
      run.ending = "end " + std::to_string(end.Status());
    } catch (const Error& e) {
      run.ending = "error " + std::to_string(e.number());
    }
    run.printed = station.printer.output;
    return run;
  }
  // A missing file reads as an empty string, so a test can compare the ledger before it is first
  // written.
  std::string Ledger() const { return dir.Has("ASRUN/LEDGER.TXT") ? dir.Read("ASRUN/LEDGER.TXT") : ""; }
  std::string Usage() const { return dir.Has("TB_USAGE.RPT") ? dir.Read("TB_USAGE.RPT") : ""; }
};

// `counts`: cassette.rpt as it was before the count.
std::string LedgerLine(const std::string& log, const std::string& date, int plays,
                       const std::string& usage, const std::string& counts) {
  // A line holds the log's SHA-256, its date, the time of counting, the number of plays, whether
  // the usage block is added or owed, and the first 12 hex digits of the hash of the earlier
  // counts. The fixed 08:30:00 relies on the test station's clock giving that time.
  return archive::Sha256Hex(log) + " " + date + " 1991-03-15T08:30:00 " + std::to_string(plays) +
         " " + usage + " " + archive::Sha256Hex(counts).substr(0, 12) + "\r\n";
}

TEST(CountedOnce, AReprintAddsNothingAndPrintsTheSame) {
  Evening e;
  e.Log(kLog);
  Evening::Run first = e.Print();
  ASSERT_EQ(first.ending, "end 0");
  const std::string start = CountFile({{1234, 7}});
  const std::string counts = CountFile({{1234, 9}, {9999, 1}});
  EXPECT_EQ(e.dir.Read("cassette.rpt"), counts);
  const std::string usage = e.Usage();
  EXPECT_EQ(e.Ledger(), LedgerLine(kLog, "1991-03-15", 3, "added", start));
  // The archive name carries the date and the start of the log's hash, which keeps different logs
  // of the same date apart.
  EXPECT_EQ(e.dir.Read("ASRUN/ASRUN-1991-03-15-" + archive::Sha256Hex(kLog).substr(0, 12) + ".LOG"),
            kLog);

  Evening::Run again = e.Print();
  EXPECT_EQ(again.ending, "end 0");
  EXPECT_EQ(again.printed, first.printed) << "the printout itself is the same";
  EXPECT_EQ(e.dir.Read("cassette.rpt"), counts);
  EXPECT_EQ(e.Usage(), usage) << "no second usage block";
  EXPECT_EQ(e.Ledger(), LedgerLine(kLog, "1991-03-15", 3, "added", start));
  // A save keeps the previous counts in cassette.bak, so a second save would have put the 9 there
  // in place of the 7.
  EXPECT_EQ(e.dir.Read("cassette.bak"), CountFile({{1234, 7}})) << "nothing was saved";
  EXPECT_EQ(fs::directory_iterator(e.dir.Path() / "ASRUN") == fs::directory_iterator(), false);
  EXPECT_EQ(std::distance(fs::directory_iterator(e.dir.Path() / "ASRUN"), fs::directory_iterator()), 3)
      << "the log, the ledger and the counts' hash";

  // A different log counts.
  e.Log(kOtherLog);
  EXPECT_EQ(e.Print().ending, "end 0");
  const std::string more = CountFile({{1000, 1}, {1234, 9}, {9999, 1}});
  EXPECT_EQ(e.dir.Read("cassette.rpt"), more);
  EXPECT_EQ(e.dir.Read("cassette.bak"), counts);
  // The second line's hash is of the counts as the first log left them, so the lines tie one state
  // of cassette.rpt to the next.
  EXPECT_EQ(e.Ledger(), LedgerLine(kLog, "1991-03-15", 3, "added", start) +
                            LedgerLine(kOtherLog, "1991-03-16", 1, "added", counts));
  EXPECT_GT(e.Usage().size(), usage.size());
}

TEST(CountedOnce, TheStatusWindowSaysSoBeforePrinting) {
  Evening e;
  e.Log(kLog);
  e.Print();
  FakeStation station(e.dir);
  station.keyboard.Type("PY");
  station.printer.failWritesWith = err::OutOfPaper;  // stops it at the printing
  EXPECT_THROW(AsRunPrintout(station.app), Error);
  EXPECT_EQ(CheckText(station.console, 11, 21, kCountedBefore, 15, 4), "");
}

// The plays of a printout that failed on the printer are already counted; the retry prints,
// counts nothing and adds the usage block the failed one owed.
TEST(CountedOnce, APrinterFailureThenARetryCountsOnce) {
  Evening good;
  good.Log(kLog);
  ASSERT_EQ(good.Print().ending, "end 0");

  Evening e;
  e.Log(kLog);
  EXPECT_EQ(e.Print(err::OutOfPaper).ending, "error 27");
  EXPECT_EQ(e.dir.Read("cassette.rpt"), good.dir.Read("cassette.rpt"));
  EXPECT_EQ(e.Usage(), "");
  const std::string counts = CountFile({{1234, 9}, {9999, 1}});
  // The plays are counted but the usage block is not written, hence owed. The retry turns this
  // line into added and does not write another, as the comparison with good's ledger shows.
  EXPECT_EQ(e.Ledger(), LedgerLine(kLog, "1991-03-15", 3, "owed", CountFile({{1234, 7}})));

  EXPECT_EQ(e.Print().ending, "end 0");
  EXPECT_EQ(e.dir.Read("cassette.rpt"), counts);
  EXPECT_EQ(e.Usage(), good.Usage());
  EXPECT_EQ(e.Ledger(), good.Ledger());
  EXPECT_EQ(e.Print().ending, "end 0");
  EXPECT_EQ(e.Usage(), good.Usage()) << "a third printout owes nothing";
}

TEST(CountedOnce, AFullArchiveDiskStopsThePrintoutWithNothingChanged) {
  Evening e;
  e.Log(kLog);
  // The lambda returns the first thing wrong as text, and an empty string means nothing was. Error
  // 61 is a full disk; it has to come before counting and printing, so the archive is written
  // ahead of both.
  std::string found = WithFullFolder(e.dir.Path() / "ASRUN", [&]() -> std::string {
    Evening::Run run = e.Print();
    if (run.ending != "error 61") return "ended " + run.ending;
    if (!run.printed.empty()) return "printed";
    if (e.dir.Read("cassette.rpt") != CountFile({{1234, 7}})) return "counted";
    if (e.dir.Has("TB_USAGE.RPT") || e.dir.Has("cassette.bak")) return "wrote records";
    return "";
  });
  EXPECT_EQ(found, "");
  EXPECT_EQ(e.dir.Read("drive-b/ASRUN.LOG"), kLog);
}

// Killed at every write of the whole task, then finished by the next load: the counts, the
// ledger, cassette.bak and TB_USAGE.RPT always agree.
TEST(CountedOnce, AKillAtEveryWriteLeavesCountsAndLedgerConsistent) {
  std::string usage;
  {
    Evening good;  // each station directory is the current one while it lasts
    good.Log(kLog);
    good.Print();
    usage = good.Usage();
  }
  Evening e;
  const std::string before = CountFile({{1234, 7}});
  const std::string after = CountFile({{1234, 9}, {9999, 1}});
  const std::string counted = LedgerLine(kLog, "1991-03-15", 3, "owed", before);
  const std::string added = LedgerLine(kLog, "1991-03-15", 3, "added", before);
  // Puts the directory back to its starting state. A ledger left from the round before would make
  // the next run take the log as already counted and skip the steps under test.
  auto lay = [&] {
    for (const auto& entry : fs::directory_iterator(e.dir.Path()))
      if (entry.path().filename() != "drive-b") fs::remove_all(entry.path());
    e.dir.Write("cassette.rpt", before);
    e.Log(kLog);
  };
  lay();
  int states[3] = {0, 0, 0};  // neither, counted, counted and usage added
  // The first lambda is the work to be killed. The second follows each kill: it lets a new station
  // finish the interrupted change, checks the files and calls lay for the next round.
  int writes = KillAtEveryWrite([&] { e.Print(); }, [&](int killedAt) {
    FakeStation next(e.dir);
    LoadPlayCounts(next.app);  // finishes what was interrupted
    std::string rpt = e.dir.Read("cassette.rpt");
    std::string ledger = e.Ledger();
    std::string where = "killed at write " + std::to_string(killedAt);
    EXPECT_FALSE(e.dir.Has(kJournalFile)) << where;
    // Old counts must go with no ledger line, no backup and no usage block. New counts need the
    // backup, and the ledger's owed or added has to agree with the usage file.
    if (rpt == before) {
      EXPECT_EQ(ledger, "") << where;
      EXPECT_FALSE(e.dir.Has("cassette.bak")) << where;
      EXPECT_EQ(e.Usage(), "") << where;
      ++states[0];
    } else {
      EXPECT_EQ(rpt, after) << where;
      EXPECT_EQ(e.dir.Read("cassette.bak"), before) << where;
      if (ledger == counted) {
        EXPECT_EQ(e.Usage(), "") << where;
        ++states[1];
      } else {
        EXPECT_EQ(ledger, added) << where;
        EXPECT_EQ(e.Usage(), usage) << where;
        ++states[2];
      }
    }
    lay();
  });
  if (writes < 0) GTEST_SKIP() << "this system does not let a test trace its child";
  // Without these checks the test would pass even if the kills had reached just one of the three
  // states.
  EXPECT_GT(states[0], 0);
  EXPECT_GT(states[1], 0);
  EXPECT_GT(states[2], 0);
}

}  // namespace
}  // namespace tb
