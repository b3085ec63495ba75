/*
 * Checks the station log at two levels: the helpers that format a time and make text printable,
 * and the calls a program makes from start to end, whose lines are read back from a scratch
 * station's file. The log is driven by free functions that share one running state, so the
 * fixture's tests call Start first, then note events, and read the file only after an end has been
 * written. Printers and the signal handlers are brought in to show that what they note lands in
 * the same log, in order.
 */
#include "station_log/station_log.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/printer/lpt_printer.h"
#include "platform/printer/not_ready.h"
#include "platform/terminal/terminal_restore.h"
#include "station_log/log_line.h"
#include "tests/support/fakes.h"

namespace tb {
namespace {

using testing::StationDir;
using testing::Variables;

// The string is built from the array's size, so FormatTime has to fill all kTimeLength characters
// and need not write a terminating zero.
std::string Time(std::time_t t, long offset) {
  char text[station_log::kTimeLength];
  station_log::FormatTime(t, offset, text);
  return std::string(text, sizeof text);
}

TEST(LogLine, TimesAreIso8601LocalTimesWithTheirOffset) {
  struct Case {
    std::time_t t;
    // Seconds east of UTC. Only hours and minutes are printed, so an offset of 1 moves the clock
    // by a second and still reads +00:00.
    long offset;
    const char* text;
  } cases[] = {
      {0, 0, "1970-01-01T00:00:00+00:00"},
      {1798639385, 3600, "2026-12-30T15:03:05+01:00"},
      {1709251199, 0, "2024-02-29T23:59:59+00:00"},
      {1709251199, 1, "2024-03-01T00:00:00+00:00"},   // the offset carries into the next day
      {946683000, -18000, "1999-12-31T18:30:00-05:00"},
      {946683000, 19800, "2000-01-01T05:00:00+05:30"},  // and into the next year
  };
  for (const Case& c : cases) EXPECT_EQ(Time(c.t, c.offset), c.text) << c.t;
  // Every day over a few centuries agrees with the C library's calendar.
  for (std::time_t t = -2208988800; t < 4102444800; t += 86400 * 7 + 3607) {
    std::tm utc{};
    gmtime_r(&t, &utc);
    char expected[32];
    std::strftime(expected, sizeof expected, "%Y-%m-%dT%H:%M:%S+00:00", &utc);
    // ASSERT stops at the first difference; a calendar slip would otherwise be reported for
    // thousands of steps.
    ASSERT_EQ(Time(t, 0), expected);
  }
}

TEST(LogLine, ControlCharactersAreWrittenOutSoAnEventStaysOneHarmlessLine) {
  EXPECT_EQ(station_log::Printable("lp: Error - No default destination."),
            "lp: Error - No default destination.");
  // Only the ESC byte of the terminal sequence is replaced. The "[2J" after it stays as ordinary
  // text, which a terminal no longer acts on.
  EXPECT_EQ(station_log::Printable("a\nb\r\x1b[2J\x7f\tc"), "a\\x0ab\\x0d\\x1b[2J\\x7f\\x09c");
}

TEST(LogLine, C1ControlsAreWrittenOutAsTheOthersAre) {
  struct Case {
    std::string text, logged;
  };
  // Literals are split after \x9b because a hex escape takes every hex digit that follows, and the
  // 2 of "2J" would become part of it. In the cut-short case E2h promises two more bytes and gets
  // one, so 9Bh counts as a byte on its own and is written out, while E2h lies outside 80h-9Fh and
  // stays.
  const Case cases[] = {
      {"csv RECON-\xc2\x9b" "2J.CSV", "csv RECON-\\xc2\\x9b2J.CSV"},  // U+009B in UTF-8
      {"\xc2\x80\xc2\x9f", "\\xc2\\x80\\xc2\\x9f"},                      // both ends of C1
      {"raw \x9b" "2J \x85 \x80", "raw \\x9b2J \\x85 \\x80"},                 // bytes on their own
      {"\xe2\x9b", "\xe2\\x9b"},                  // a character cut short
      {"\xc0\x9b", "\xc0\\x9b"},                  // no UTF-8 at all
      // Printable characters stay as they are, their continuation bytes 80h-9Fh included.
      {"caf\xc3\xa9 \xe2\x82\xac \xe2\x94\x80 \xf0\x9f\x93\xbc \xc2\xa0",
       "caf\xc3\xa9 \xe2\x82\xac \xe2\x94\x80 \xf0\x9f\x93\xbc \xc2\xa0"},
      {"latin-1 \xe9\xff", "latin-1 \xe9\xff"},
  };
  for (const Case& c : cases) EXPECT_EQ(station_log::Printable(c.text), c.logged) << c.logged;
}

// A scratch station whose log is TBUTIL.LOG there (the default), read back as events: each
// line's time and program checked and cut off.
class StationLogTest : public ::testing::Test {
 protected:
  // The log's state outlives the fixture, so a test that stopped early would hand a running log to
  // the next one. This body runs before station_ is destroyed, while the directory is still there.
  ~StationLogTest() override { station_log::End(0); }

  // The program goes into the pattern unescaped, so a caller may pass an alternation. It must not
  // capture, since group 1 is taken as the event's text.
  std::vector<std::string> Events(const std::string& program = "tbutil") const {
    std::vector<std::string> events;
    std::istringstream lines(station_.Read("TBUTIL.LOG"));
    const std::regex form(
        R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d )" + program + R"(\[\d+\] (.*))");
    for (std::string line; std::getline(lines, line);) {
      std::smatch m;
      EXPECT_TRUE(std::regex_match(line, m, form)) << line;
      // A line of the wrong form leaves the match empty; it has already failed the test and is
      // kept whole, so the comparison shows it in its place.
      events.push_back(m.size() > 1 ? m[1].str() : line);
    }
    return events;
  }

  // Must stay declared before log_, whose initializer asks it for the settings.
  StationDir station_;
  const std::filesystem::path log_ = station_.Settings().log;
};

TEST_F(StationLogTest, EachEventIsOneLineOfItsProgram) {
  station_log::Start("tbutil", log_);
  station_log::TaskChosen("Make new playlists");
  station_log::Reception("LOG-MON.DAT", "END OF LOG", 412, 53211);
  station_log::ScriptRan("tb2.bat", 0);
  station_log::ErrorShown(53);
  station_log::PasswordRefused();
  // End hands its status back, so a program can log and return it in one expression.
  EXPECT_EQ(station_log::End(68), 68);
  station_log::TaskChosen("Quit");  // after the end: nowhere
  station_log::Start("tbutil", log_);
  station_log::End(130);  // stopped for Ctrl-C once the day was put back
  // The name in brackets depends on the status: 68 is looked up among the errors, 130 is 128 + 2
  // and so names signal 2, SIGINT. The second Start adds to the file and does not empty it.
  EXPECT_EQ(Events(), (std::vector<std::string>{
                          "start",
                          "task Make new playlists",
                          "reception LOG-MON.DAT ended by END OF LOG: 412 lines written, "
                          "53211 bytes received",
                          "script tb2.bat status 0",
                          "error 53 shown (File not found)",
                          "password refused",
                          "end status 68 (Device unavailable)",
                          "start",
                          "end status 130 (SIGINT)",
                      }));
}

// A program of a script that failed is named with its status, which is no error of the table.
TEST_F(StationLogTest, AFailedProgramsStatusIsNotNamedAsAnError) {
  station_log::Start("tbutil", log_);
  station_log::ScriptRan("tb2.bat", 5, "MAKEDAY");
  // 5 is also an error number of the table, Illegal function call, so the text given here has to
  // win over the table's.
  station_log::ErrorShown(5, "exit status of MAKEDAY");
  station_log::EndMeans("exit status of MAKEDAY");
  station_log::End(5);
  station_log::Start("tbutil", log_);
  station_log::End(5);  // the meaning went with the end it was for
  EXPECT_EQ(Events(), (std::vector<std::string>{
                          "start",
                          "script tb2.bat status 5 from MAKEDAY",
                          "error 5 shown (exit status of MAKEDAY)",
                          "end status 5 (exit status of MAKEDAY)",
                          "start",
                          "end status 5 (Illegal function call)",
                      }));
}

TEST_F(StationLogTest, ProgramsAppendToOneLogAndTheSettingMovesIt) {
  station_.Write("TBUTIL.LOG", "2026-12-29T08:00:00+00:00 tbutil[1] end status 0\n");
  station_log::Start("LISTBLD", log_, station_log::Arguments({"MON"}));
  station_log::End(0);
  // The line written beforehand comes first, which shows that Start keeps what other programs have
  // logged.
  EXPECT_EQ(Events("(?:tbutil|LISTBLD)"),
            (std::vector<std::string>{"end status 0", "start MON", "end status 0"}));

  // Made beforehand, since the log does not create its directory: a path in a missing one counts
  // as unwritable.
  std::filesystem::create_directory(station_.Path() / "logs");
  const Settings moved = station_.Settings(Variables({{"TB_LOG", "logs/station.log"}}));
  station_log::Start("PICKPRT", moved.log);
  station_log::End(0);
  // The time takes 25 characters, 0 to 24, so the blank before the program's name is at 25.
  // Finding it there also shows that this is the file's first line.
  EXPECT_EQ(station_.Read("logs/station.log").find(" PICKPRT["), 25u);
}

TEST_F(StationLogTest, PrintJobsAreNotedWhateverThePrinterAndACommandsErrorsStayOffTheScreen) {
  station_log::Start("tbutil", log_);
  const std::string lpt1 = station_.Settings().lpt1;  // LPT1.PRN in the station
  LptPrinter file(lpt1, kPrinterReady, testing::ProgramPath());
  auto job = file.Open();
  // The form feed counts too: four letters and 0Ch make the 5 bytes of the event.
  job->Write("page\x0C");
  job->Close();
  file.Open()->Close();  // nothing printed: no job
  {
    auto cut = file.Open();
    // The channel is destroyed without Close, which is what marks the job as ended unfinished; the
    // 4 bytes written are still counted.
    cut->Write("half");
  }  // abandoned half way by an error elsewhere

  LptPrinter queue("|cat >/dev/null; echo 'lp: warning' >&2; echo 'lp: Error - No default "
                   "destination.' >&2; exit 1",
                   kPrinterReady, testing::ProgramPath());
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  auto failing = queue.Open();
  failing->Write("pull list");
  // Close is where the command's exit status becomes known. Each line it wrote to its standard
  // error becomes an event of its own, and the last one is repeated as the reason of the failed
  // job.
  EXPECT_THROW(failing->Close(), Error);
  // The captures began before the channel was opened, so the command's output would show up here
  // if it were passed on.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  // Here the failure comes from Open, before a byte is written, and is still noted as a job of 0
  // bytes.
  LptPrinter missing("/dev/tb-no-such-printer", kPrinterReady, testing::ProgramPath());
  EXPECT_THROW(missing.Open(), Error);
  station_log::End(0);

  std::vector<std::string> events = Events();
  // ASSERT, because the lines below index up to 6: start, two jobs to the file, two lines from the
  // command, its failed job, the missing printer and the end.
  ASSERT_EQ(events.size(), 8u);
  EXPECT_EQ(events[1], "print job 5 bytes to " + lpt1);
  EXPECT_EQ(events[2], "print job 4 bytes to " + lpt1 + " failed: ended unfinished");
  EXPECT_EQ(events[3], "printer: lp: warning");
  EXPECT_EQ(events[4], "printer: lp: Error - No default destination.");
  EXPECT_TRUE(events[5].starts_with("print job 9 bytes to |cat") &&
              events[5].ends_with(" failed: lp: Error - No default destination."))
      << events[5];
  EXPECT_EQ(events[6],
            "print job 0 bytes to /dev/tb-no-such-printer failed: Device unavailable (error 68): "
            "/dev/tb-no-such-printer");
}

TEST_F(StationLogTest, AFailedReadinessTestIsNotedWithThePrintersReason) {
  station_log::Start("tbutil", log_);
  LptPrinter gone("pdf:" + (station_.Path() / "gone").string(), kPrinterReady, testing::ProgramPath());
  NoteNotReady(gone, gone.Status());
  // Has no reason to offer, so the event ends after the status, without a colon.
  testing::MemoryPrinter silent;
  NoteNotReady(silent, 0);
  station_log::End(68);
  station_log::Start("tbutil", log_);
  NoteNotReady(gone, gone.Status());  // once ended, and started again
  station_log::End(0);
  EXPECT_EQ(Events(), (std::vector<std::string>{
                          "start",
                          "printer not ready (status 255): pdf:" + (station_.Path() / "gone").string() + " does not exist",
                          "printer not ready (status 0)",
                          "end status 68 (Device unavailable)",
                          "start",
                          "printer not ready (status 255): pdf:" + (station_.Path() / "gone").string() + " does not exist",
                          "end status 0",
                      }));
}

TEST_F(StationLogTest, ALogThatCannotBeWrittenIsLeftOutAndSaidOnceAtTheEnd) {
  const std::filesystem::path dir = station_.Path();
  station_.Write("elsewhere.txt", "kept\n");
  std::filesystem::create_directory(dir / "a-directory");
  std::filesystem::create_symlink("elsewhere.txt", dir / "linked.log");
  // Opening a FIFO for writing normally waits for a reader, and there is none here; a log that
  // opened it that way would hang this test.
  ASSERT_EQ(::mkfifo((dir / "fifo.log").c_str(), 0644), 0);
  // Four ways to fail: a directory, a symbolic link, a FIFO and a missing parent. In each case
  // start, task and end are the 3 lines left out.
  for (const char* path : {"a-directory", "linked.log", "fifo.log", "no-such-dir/TBUTIL.LOG"}) {
    const std::filesystem::path log = station_.Settings(Variables({{"TB_LOG", path}})).log;
    station_log::Start("tbutil", log);
    station_log::TaskChosen("Quit");
    ::testing::internal::CaptureStderr();
    // The status comes back unchanged: a log that fails must not alter how the program ends.
    EXPECT_EQ(station_log::End(0), 0);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(said.starts_with("tbutil: the station log " + log.string() +
                                 " could not be written (") &&
                said.ends_with("); 3 lines left out\n"))
        << said;
  }
  EXPECT_EQ(station_.Read("elsewhere.txt"), "kept\n");
  // The link's target is untouched and the link itself has not been replaced by a file.
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "linked.log"));
}

TEST_F(StationLogTest, AnEndBySignalIsNotedWithItsStatus) {
  // The signal really ends the process it is raised in, so a child takes it and the parent reads
  // the log afterwards.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    station_log::Start("tbutil", log_);
    terminal_restore::InstallSignalHandlers();
    raise(SIGTERM);
    _exit(0);  // not reached
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // The child must die of the signal itself, not exit with 143; only the log turns it into 128 +
  // 15.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_EQ(Events(), (std::vector<std::string>{"start", "end status 143 (SIGTERM)"}));
}

}  // namespace
}  // namespace tb
