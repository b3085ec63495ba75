// The records against a second program, a hostile journal, record files that are no files, a
// count file gone or replaced, a log that grew and a count file that cannot be used: nothing
// counted twice or lost, nothing written outside the records, every fault named.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "archive/ledger.h"
#include "archive/sha256.h"
#include "history/corrections.h"
#include "platform/core/error.h"
#include "platform/core/explained_error.h"
#include "platform/core/program_end.h"
#include "platform/process/login_name.h"
#include "play_counts/records_change.h"
#include "play_counts/records_lock.h"
#include "records/asrun_printout.h"
#include "shell/main_menu.h"
#include "task_kit/error_window.h"
#include "tbrecords/run_tbrecords.h"
#include "tests/records/records_fixture.h"

namespace tb::records_tool::integrity {
namespace {

using namespace tb::testing;
namespace fs = std::filesystem;

const asrun::Record kDate = DateRecord(0x12, 0x28, 0x26);
const std::string kMonday = LogBytes({kDate, Play("1234", 1), Play("2000", 2)});
const std::string kTuesday = LogBytes({DateRecord(0x12, 0x29, 0x26), Play("1234", 3)});
const std::string kWednesday = LogBytes({DateRecord(0x12, 0x30, 0x26), Play("3000", 4)});

struct Station {
  StationDir dir;
  unsigned wait = 30;  // TB_RECORDS_WAIT
  struct Result {
    int status;
    std::string out, err;
  };
  tb::Settings StationSettings() const { return dir.Settings(Variables({{"TB_RECORDS_WAIT", std::to_string(wait)}})); }
  Result Tool(const std::vector<std::string>& args, const std::string& answer = "") const {
    std::istringstream in(answer);
    std::ostringstream out, err;
    int status = program::Run(kProgram, StationSettings(), args, {in, out, err}, ParseCommand, RunCommand);
    return {status, out.str(), err.str()};
  }
  // The evening job through tbutil's menu, its error window answered with Enter: row 11 and 13
  // of the screen at the end (the window's lines, when one was shown), what was printed.
  struct Printout {
    std::string row11, row13, printed;
  };
  Printout Print(const std::string& log) const {
    dir.Write("drive-b/ASRUN.LOG", log);
    FakeStation station(dir);
    station.app.settings.recordsWait = wait;
    TaskTable tasks;
    tasks[1] = AsRunPrintout;
    station.keyboard.Type("APY");
    Printout p;
    try {
      StartTbutil(station.app, tasks);
    } catch (const InputEnded&) {
    } catch (const ProgramEnd&) {
    }
    p.row11 = station.console.RowText(11);
    p.row13 = station.console.RowText(13);
    p.printed = station.printer.output;
    return p;
  }
  std::string Counts() const { return dir.Has("cassette.rpt") ? dir.Read("cassette.rpt") : "(none)"; }
  std::string Ledger() const { return dir.Has("ASRUN/LEDGER.TXT") ? dir.Read("ASRUN/LEDGER.TXT") : ""; }
};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A second process holding the records' lock until told to let go.
class OtherHolder {
 public:
  explicit OtherHolder(const Settings& settings) {
    int ready[2], release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(release[1]);
      RecordsLock lock(settings, "tbutil", [](const std::string&) {});
      char c = 'x';
      (void)!::write(ready[1], &c, 1);
      (void)!::read(release[0], &c, 1);
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char c;
    (void)!::read(ready[0], &c, 1);
    ::close(ready[0]);
    release_ = release[1];
  }
  ~OtherHolder() { Release(); }
  void Release() {
    if (pid_ <= 0) return;
    ::close(release_);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  std::string Name() const { return "tbutil[" + std::to_string(pid_) + "]"; }

 private:
  pid_t pid_ = 0;
  int release_ = -1;
};

TEST(RecordsLock, ASecondProgramWaitsSaysForWhomAndGivesUpWithNothingChanged) {
  Station s;
  s.wait = 1;
  s.Print(kMonday);
  const std::string counts = s.Counts();
  const std::string ledger = s.Ledger();
  OtherHolder other(s.StationSettings());

  Station::Result check = s.Tool({"check"});
  EXPECT_EQ(check.status, err::PermissionDenied);
  EXPECT_EQ(check.err, "tbrecords: Waiting for the records, in use by " + other.Name() +
                           " (up to 1 second)...\ntbrecords: Permission denied (error 70): The "
                           "records are in use by " + other.Name() +
                           ": Nothing was changed. Try again later.\n");
  EXPECT_EQ(check.out, "");

  Station::Printout p = s.Print(kTuesday);
  EXPECT_TRUE(Has(p.row11, "The records are in use by " + other.Name() + "!")) << p.row11;
  EXPECT_TRUE(Has(p.row13, "Nothing was changed. Try again later. Press ESCape.")) << p.row13;
  EXPECT_EQ(p.printed, "");
  EXPECT_EQ(s.Counts(), counts);
  EXPECT_EQ(s.Ledger(), ledger);

  other.Release();
  EXPECT_EQ(s.Tool({"check"}).status, 0);
  s.Print(kTuesday);
  EXPECT_NE(s.Counts(), counts) << "counted once the lock was free";
}

// The waiting line stands on the screen while the other program holds the lock.
TEST(RecordsLock, TbutilShowsWhatItWaitsFor) {
  Station s;
  s.wait = 1;
  OtherHolder other(s.StationSettings());
  s.dir.Write("drive-b/ASRUN.LOG", kMonday);
  FakeStation station(s.dir);
  station.app.settings.recordsWait = 1;
  station.keyboard.Type("PY");
  EXPECT_THROW(AsRunPrintout(station.app), ExplainedError);
  EXPECT_EQ(station.app.trap, ErrorTrap::General) << "for the error window";
  EXPECT_TRUE(Has(station.console.RowText(22), "Waiting for the records, in use by " + other.Name() +
                                                   " (up to 1 second)..."))
      << station.console.RowText(22);
}

// Two printouts of two logs, the second waiting for the first: both logs' plays counted.
TEST(RecordsLock, APrintoutThatWaitedCountsOnTheCountsTheOtherLeft) {
  Station s;
  s.Print(kMonday);
  const std::string afterMonday = s.Counts();
  {
    OtherHolder other(s.StationSettings());
    pid_t child = ::fork();
    if (child == 0) {
      ::usleep(300000);
      ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    other.Release();
  }
  s.Print(kTuesday);
  Station both;
  both.Print(kMonday);
  both.Print(kTuesday);
  EXPECT_EQ(s.Counts(), both.Counts());
  EXPECT_NE(s.Counts(), afterMonday);
}

// Only the record files may be named in a journal: any other name, a path out of the station
// or an absolute one makes it damaged, named in the window and by check, and nothing is
// written anywhere.
TEST(Journal, NamingAnythingButARecordFileIsDamage) {
  for (const std::string& name :
       {std::string("../../outside-x.txt"), std::string("/tmp/outside-x.txt"),
        std::string("cassette.rpx"), std::string("ASRUN/../../outside-x.txt")}) {
    Station s;
    s.Print(kMonday);
    const std::string counts = s.Counts();
    const fs::path outside = name.starts_with("/") ? fs::path(name) : s.dir.Path() / name;
    fs::remove(outside);
    const std::string journal =
        JournalText({{"cassette.rpt", CountFile({{1000, 4}})}, {name, "written outside"}});
    s.dir.Write(kJournalFile, journal);

    Station::Printout p = s.Print(kTuesday);
    EXPECT_TRUE(Has(p.row11, "RECORDS.JNL is damaged: it names a file that is no record!")) << name << p.row11;
    EXPECT_EQ(p.printed, "") << name;
    Station::Result check = s.Tool({"check"});
    EXPECT_EQ(check.status, 1) << name;
    EXPECT_TRUE(Has(check.out, "NOT WHOLE: RECORDS.JNL is damaged: it names a file that is no record"))
        << check.out;
    Station::Result list = s.Tool({"list"});
    EXPECT_EQ(list.status, err::DiskMediaError) << name;
    EXPECT_TRUE(Has(list.err, "RECORDS.JNL is damaged")) << list.err;

    EXPECT_FALSE(fs::exists(fs::weakly_canonical(outside))) << name;
    EXPECT_EQ(s.Counts(), counts) << name;
    EXPECT_EQ(s.dir.Read(kJournalFile), journal) << name;
  }
}

// A record file that is not a regular file is named before anything is written: the window
// names it, check flags it, and the counts, the ledger and the journal stay as they were.
TEST(RecordFiles, OneThatIsNoFileStopsTheChangeBeforeTheJournal) {
  const struct {
    std::string name;
    std::function<void(const fs::path&)> make;
    std::string kind;
  } cases[] = {
      {"cassette.bak", [](const fs::path& p) { fs::create_symlink("cassette.rpt", p); }, "a symbolic link"},
      {"cassette.bak", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "a FIFO"},
      {"cassette.bak", [](const fs::path& p) { fs::create_directory(p); }, "a directory"},
      {"TB_USAGE.RPT", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "a FIFO"},
      {"ASRUN/LEDGER.TXT", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, "a symbolic link"},
      {"RECORDS.JNL", [](const fs::path& p) { fs::create_directory(p); }, "a directory"},
      {"RECORDS.LCK", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "a FIFO"},
  };
  for (const auto& c : cases) {
    Station s;
    s.Print(kMonday);
    fs::remove(s.dir.Path() / c.name);
    c.make(s.dir.Path() / c.name);
    const std::string counts = s.Counts();
    const std::string file = fs::path(c.name).filename().string();

    Station::Result check = s.Tool({"check"});
    if (c.name == "RECORDS.LCK") {  // no check without the lock: it ends naming it
      EXPECT_EQ(check.status, err::PathFileAccessError);
      EXPECT_TRUE(Has(check.err, "RECORDS.LCK is a FIFO, not a file: Nothing was changed.")) << check.err;
    } else {
      EXPECT_EQ(check.status, 1) << c.name;
      EXPECT_TRUE(Has(check.out, "NOT WHOLE: " + file + " is " + c.kind + ", not a file")) << check.out;
    }

    Station::Printout p = s.Print(kTuesday);
    EXPECT_TRUE(Has(p.row11, file + " is " + c.kind + ", not a file!")) << c.name << ": " << p.row11;
    EXPECT_TRUE(Has(p.row13, "Nothing was changed. Inform Engineering. Press ESCape.")) << p.row13;
    EXPECT_EQ(s.Counts(), counts) << c.name;
    EXPECT_FALSE(fs::is_regular_file(s.dir.Path() / kJournalFile)) << c.name;
    if (c.name != "ASRUN/LEDGER.TXT") {
      EXPECT_EQ(archive::ReadLedger(s.dir.Path() / "ASRUN").size(), 1u) << c.name;
    }
  }
}

// Counts kept before are never started again from zeros: a missing cassette.rpt is named,
// the log still printed and its count left waiting, cassette.bak kept.
TEST(MissingCounts, AfterLogsWereCountedIsNoFirstStart) {
  Station s;
  s.Print(kMonday);
  s.Print(kTuesday);
  const std::string bak = s.dir.Read("cassette.bak");
  fs::remove(s.dir.Path() / "cassette.rpt");

  Station::Printout p = s.Print(kWednesday);
  EXPECT_TRUE(Has(p.row11, "cassette.rpt is missing, though logs were counted!")) << p.row11;
  EXPECT_TRUE(Has(p.row13, "Plays not counted yet. Inform Engineering. Press ESCape.")) << p.row13;
  EXPECT_TRUE(Has(p.printed, "There were 1 events."));
  EXPECT_FALSE(s.dir.Has("cassette.rpt"));
  EXPECT_EQ(s.dir.Read("cassette.bak"), bak);

  Station::Result check = s.Tool({"check"});
  EXPECT_EQ(check.status, 1);
  EXPECT_TRUE(Has(check.out, "NOT WHOLE: cassette.rpt is missing, though logs have been counted "
                             "(cassette.bak holds the counts before the last save"))
      << check.out;
  Station::Result count = s.Tool({"count"});
  EXPECT_EQ(count.status, err::FileNotFound) << count.out;
  EXPECT_FALSE(s.dir.Has("cassette.rpt"));
}

// A count file put in place behind the records' back no longer matches the hash of the last
// change; a reset through the records' own save does.
TEST(CountsHash, ACountFileReplacedBehindTheRecordsIsCaught) {
  Station s;
  s.Print(kMonday);
  EXPECT_EQ(s.Tool({"check"}).status, 0);
  s.dir.Write("cassette.rpt", CountFile({{1234, 1}, {2000, 1}, {5000, 9}}));
  Station::Result check = s.Tool({"check"});
  EXPECT_EQ(check.status, 1);
  EXPECT_TRUE(Has(check.out, "NOT WHOLE: cassette.rpt is not as the last change of the records "
                             "left it (COUNTS.SHA)"))
      << check.out;
  ASSERT_EQ(s.Tool({"restore-counts"}, "y\n").status, 0);
  EXPECT_EQ(s.Tool({"check"}).status, 0) << "the restore is a change of the records";
}

// The TapeBank appends to ASRUN.LOG all day: printed at two plays, then at four, the first two
// are counted once.
TEST(GrownLog, CountsOnlyItsNewRecords) {
  const std::string early = LogBytes({kDate, Play("1234"), Play("2000")});
  const std::string later = early + LogBytes({Play("1234"), Play("3000")});
  Station s;
  s.Print(early);
  s.Print(later);
  Station whole;
  whole.Print(later);
  EXPECT_EQ(s.Counts(), whole.Counts());
  const archive::Ledger ledger = archive::ReadLedger(s.dir.Path() / "ASRUN");
  ASSERT_EQ(ledger.size(), 2u);
  EXPECT_EQ(ledger[1].plays, 2);
  EXPECT_EQ(ledger[1].fromRecord, 4);
  EXPECT_TRUE(Has(s.Ledger(), " from=4\r\n")) << s.Ledger();
  Station::Result list = s.Tool({"list"});
  EXPECT_TRUE(Has(list.out, "      2  1991-03-15T08:30:00, records 4-5\n")) << list.out;
  EXPECT_EQ(s.Tool({"check"}).status, 0) << s.Tool({"check"}).out;
}

// A count file refused at the printout: the log prints, its usage block goes in, its count
// waits; the next printout once the file is whole (or tbrecords count) counts every waiting
// log once.
TEST(WaitingCount, EveryWaitingLogIsCountedOnceTheFileIsWhole) {
  for (const bool byTool : {false, true}) {
    Station s;
    s.Print(kMonday);
    const std::string good = s.Counts();
    s.dir.Write("cassette.rpt", good.substr(0, 100));
    s.Print(kTuesday);
    s.Print(kTuesday);  // printed again: still one entry, waiting
    EXPECT_TRUE(Has(s.Tool({"list"}).out, "waiting to be counted")) << s.Tool({"list"}).out;
    EXPECT_TRUE(Has(s.Tool({"check"}).out, "its plays wait to be counted (tbrecords count)"));
    s.dir.Write("cassette.rpt", good);  // engineering mends it
    if (byTool) {
      Station::Result count = s.Tool({"count"});
      EXPECT_EQ(count.status, 0);
      EXPECT_EQ(count.out, "The as-run log of 2026-12-29 (" + archive::Sha256Hex(kTuesday).substr(0, 12) +
                               "): 1 play counted.\n");
      EXPECT_EQ(s.Tool({"count"}).out, "No log waits to be counted.\n");
    }
    s.Print(kWednesday);
    Station straight;
    straight.Print(kMonday);
    straight.Print(kTuesday);
    straight.Print(kWednesday);
    EXPECT_EQ(s.Counts(), straight.Counts()) << byTool;
    EXPECT_EQ(s.dir.Read("TB_USAGE.RPT"), straight.dir.Read("TB_USAGE.RPT")) << byTool;
    EXPECT_EQ(s.Tool({"check"}).status, 0) << s.Tool({"check"}).out;
  }
}

// A restore after a count and a log left waiting since undoes the count; the waiting log
// still waits.
TEST(WaitingCount, ARestoreUndoesTheLastCountPastTheLogsWaitingSince) {
  Station s;
  s.Print(kMonday);
  const std::string afterMonday = s.Counts();
  s.Print(kTuesday);
  const std::string afterTuesday = s.Counts();
  s.dir.Write("cassette.rpt", afterTuesday.substr(0, 100));
  s.Print(kWednesday);  // waits
  s.dir.Write("cassette.rpt", afterTuesday);
  Station::Result restored = s.Tool({"restore-counts"}, "y\n");
  EXPECT_EQ(restored.status, 0) << restored.out;
  EXPECT_TRUE(Has(restored.out, "That save counted the as-run log of 2026-12-29")) << restored.out;
  EXPECT_EQ(s.Counts(), afterMonday);
  const archive::Ledger ledger = archive::ReadLedger(s.dir.Path() / "ASRUN");
  ASSERT_EQ(ledger.size(), 2u);
  EXPECT_EQ(ledger[0].hash, archive::Sha256Hex(kMonday));
  EXPECT_EQ(ledger[1].hash, archive::Sha256Hex(kWednesday));
  EXPECT_TRUE(ledger[1].waiting);
  EXPECT_EQ(s.Tool({"count"}).status, 0);
  s.Print(kTuesday);
  Station straight;
  straight.Print(kMonday);
  straight.Print(kTuesday);
  straight.Print(kWednesday);
  EXPECT_EQ(s.Counts(), straight.Counts());
}

// Whatever a lock file says of its holder, the window and the waiting line show a short line
// of printable characters.
TEST(RecordsLock, AHolderLineOfAnyBytesIsShownShortAndPrintable) {
  Station s;
  s.wait = 0;
  OtherHolder other(s.StationSettings());
  std::string hostile = "\x1b[2J" + std::string(200, 'x');
  s.dir.Write("RECORDS.LCK", hostile);  // the other still holds it: the lock is on the file
  Station::Result check = s.Tool({"check"});
  EXPECT_EQ(check.status, err::PermissionDenied);
  EXPECT_TRUE(Has(check.err, "in use by [2J" + std::string(17, 'x') + ":")) << check.err;
  EXPECT_EQ(check.err.find('\x1b'), std::string::npos);
}

// A re-count is a change to the records like any other: kept as a correction with the login
// name, the counts it found and those it left, and the log it counted.
TEST(WaitingCount, ARecountIsRecordedAsACorrection) {
  Station s;
  s.Print(kMonday);
  const std::string good = s.Counts();
  s.dir.Write("cassette.rpt", good.substr(0, 100));
  s.Print(kTuesday);  // waits
  s.dir.Write("cassette.rpt", good);
  const std::size_t before = history::CorrectionTexts(s.StationSettings().history).size();
  ASSERT_EQ(s.Tool({"count"}).status, 0);
  const std::vector<std::string> texts = history::CorrectionTexts(s.StationSettings().history);
  ASSERT_EQ(texts.size(), before + 1);
  const auto digits = [](const std::string& bytes) { return archive::Sha256Hex(bytes).substr(0, 12); };
  EXPECT_TRUE(Has(texts.back(), "\r\nBY " + LoginName() + "\r\nWHAT play counts (cassette.rpt)\r\nWAS counts " +
                                    digits(good) + "\r\nBECAME counts " + digits(s.Counts()) +
                                    " by the re-count (tbrecords count) of 2026-12-29 (" +
                                    digits(kTuesday) + ") 1 play\r\n"))
      << texts.back();
  EXPECT_TRUE(texts.back().starts_with("WHEN ")) << texts.back();
  EXPECT_EQ(s.Tool({"count"}).out, "No log waits to be counted.\n");
  EXPECT_EQ(history::CorrectionTexts(s.StationSettings().history).size(), before + 1)
      << "nothing counted, nothing recorded";
  EXPECT_EQ(s.Tool({"check"}).status, 0) << s.Tool({"check"}).out;
}

}  // namespace
}  // namespace tb::records_tool::integrity
