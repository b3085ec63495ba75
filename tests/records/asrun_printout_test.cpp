/*
 * Drives the AS-RUN printout task by typed keys and checks the screen, the printout and the files
 * it leaves. AsRunRun puts a log on drive B: and runs the task in a station directory; P picks the
 * printout and Y confirms it. The task works in a fixed order: printer check, menu, confirmation,
 * reading and checking the log, saving the play counts, printing, then the usage block. The error
 * tests stop it at several of these points and check what has been saved by then.
 */
#include "records/asrun_printout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "asrun/asrun_listing.h"
#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "shell/main_menu.h"
#include "tests/records/records_fixture.h"
#include "tests/support/fake_app.h"

namespace tb {
namespace {

using namespace testing;

struct AsRunRun : TaskRun {
  void WriteLog(const std::vector<asrun::Record>& records) {
    // Inside tb the name testing means tb::testing, which hides the gtest namespace. Binary mode
    // keeps the record bytes free of newline translation.
    std::ofstream(dir.DriveB() / "ASRUN.LOG", std::ios::binary) << testing::LogBytes(records);
  }
  // Runs the task with the keys; returns the program's exit status, or -1 when the task came
  // back to the main menu.
  int Run() { return ExitStatus(AsRunPrintout); }
};

TEST(AsRunPrintoutTask, PrintsCountsAndAppendsTheUsageBlock) {
  AsRunRun t;
  // Cassette 1234 goes from 7 to 9 by its two plays, and 9999 stays at 32767, the largest signed
  // 16-bit value. The play of " 1234", with a leading blank, is printed and its time is totalled,
  // but it does not raise the count of 1234.
  t.dir.Write("cassette.rpt", CountFile({{1234, 7}, {9999, 32767}}));
  t.dir.Write("TB_USAGE.RPT", "an earlier block\r\n");
  t.WriteLog({DateRecord(0x03, 0x15, 0x91), Play("1234", 1), Play("1234", 2), Play("9999", 3),
            Play(" 1234", 4)});
  t.station.keyboard.Type("PY");

  EXPECT_EQ(t.Run(), 0);

  const std::string rule(78, '-');
  const std::string line = "08:00:00 08:00:12 NEWS OPEN        00:30 ";
  EXPECT_EQ(t.station.printer.output,
            PrinterLines({"", "AS-RUN LOG PRINTER  -  TapeBank operator utilities", "", rule,
                          "Schedule  Actual  Title             Dur   No.  VTR  Error Messages",
                          rule, "", "Log Date 03-15-91 " + std::string(61, '-'), "",
                          line + "#1234  1   ", line + "#1234  2   ", line + "#9999  3   ",
                          line + "# 1234  4   ", "", "There were 4 events."}) +
                "\f\r\n");
  EXPECT_EQ(t.dir.Read("cassette.rpt"), CountFile({{1234, 9}, {9999, 32767}}));
  // Four plays of 30 seconds, one on each of four VTRs, make the total of 2 minutes below.
  const std::string vtr = " played 1   cassettes, totaling 0 Hrs. 00 Mins. 30 Secs. ";
  EXPECT_EQ(t.dir.Read("TB_USAGE.RPT"),
            "an earlier block\r\n" +
                PrinterLines({rule, "03-15-91", "", " #1" + vtr, " #2" + vtr, " #3" + vtr,
                              " #4" + vtr,
                              "                TOTAL TIME ON-AIR: 0 Hrs. 02 Mins. 00 Secs.", "",
                              ""}));
  EXPECT_EQ(t.station.app.trap, ErrorTrap::General);
  EXPECT_EQ(t.station.console.RowText(11), std::string(80, ' '));
  EXPECT_EQ(t.station.speaker.bells, 1);
}

TEST(AsRunPrintoutTask, MissingPlayCountFileIsCreatedAndCounted) {
  AsRunRun t;
  t.WriteLog({Play("1000")});
  t.station.keyboard.Type("PY");
  EXPECT_EQ(t.Run(), 0);
  EXPECT_EQ(t.dir.Read("cassette.rpt"), CountFile({{1000, 1}}));
}

TEST(AsRunPrintoutTask, MenuScreens) {
  AsRunRun menu;
  // With no keys left the fake keyboard ends the run with InputEnded, which leaves the screen as
  // it was when the task waited for input.
  EXPECT_THROW(menu.Run(), InputEnded);
  EXPECT_EQ(CheckText(menu.station.console, 9, 17, "-Print the AS-RUN Log. ", 0, 3), "");
  EXPECT_EQ(CheckText(menu.station.console, 9, 40, "(Insert the TapeBank disk!)", 16, 3), "");
  EXPECT_EQ(CheckText(menu.station.console, 10, 17, "-Main Menu", 4, 3), "");
  EXPECT_EQ(CheckText(menu.station.console, 10, 14, "Q", 4, 3), "");
  EXPECT_EQ(menu.station.app.trap, ErrorTrap::None);

  AsRunRun confirmation;
  confirmation.station.keyboard.Type("P");
  EXPECT_THROW(confirmation.Run(), InputEnded);
  EXPECT_EQ(CheckText(confirmation.station.console, 11, 30, "Ready to print? (Y/N)", 14, 4), "");
  EXPECT_EQ(confirmation.station.speaker.bells, 1);
}

TEST(AsRunPrintoutTask, NoAtTheConfirmationGoesBackToTheMenu) {
  AsRunRun t;
  t.WriteLog({Play("1000")});
  // Other keys are ignored; N gives the task's menu again, where Esc redraws it and Q leaves.
  t.station.keyboard.Type("PxN");
  t.station.keyboard.Add(keys::Esc);
  t.station.keyboard.Type("Q");
  EXPECT_EQ(t.Run(), -1);
  EXPECT_EQ(t.station.keyboard.Left(), 0u);
  // There is a log to print, so the empty printer and directory come from the N; not even
  // cassette.rpt has been created.
  EXPECT_TRUE(t.station.printer.output.empty());
  EXPECT_EQ(t.dir.Files(), std::vector<std::string>{});
}

TEST(AsRunPrintoutTask, PrinterNotReadyRaises68BeforeAnythingIsShown) {
  AsRunRun t;
  t.station.printer.status = 222;
  try {
    // No keys are typed: the error has to come before the task first reads the keyboard, and row
    // 9, where the menu's print line would stand, is still blank.
    t.Run();
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::DeviceUnavailable);
  }
  EXPECT_EQ(t.station.app.trap, ErrorTrap::General);
  EXPECT_EQ(t.station.console.RowText(9), std::string(80, ' '));
}

// Every failure of the log goes to the error window with nothing saved or printed.
TEST(AsRunPrintoutTask, LogErrorsChangeNothing) {
  struct Case {
    std::string name;
    std::function<void(AsRunRun&)> setUp;
    int error;
  };
  // Cassette 5 follows a good 1234 in its log, so the unchanged count of 3 shows that the whole
  // log is checked before a count is saved. A missing drive folder is a different error from a
  // missing file on it.
  const Case cases[] = {
      {"missing log", [](AsRunRun&) {}, err::FileNotFound},
      {"no drive B:", [](AsRunRun& t) { std::filesystem::remove_all(t.dir.DriveB()); },
       err::DiskNotReady},
      {"partial record",
       [](AsRunRun& t) {
         std::ofstream(t.dir.DriveB() / "ASRUN.LOG", std::ios::binary)
             << testing::LogBytes({Play("1234")}) << "short";
       },
       err::InputPastEnd},
      {"601 records",
       [](AsRunRun& t) { t.WriteLog(std::vector<asrun::Record>(601, Play("1234"))); },
       err::SubscriptOutOfRange},
      {"cassette 5", [](AsRunRun& t) { t.WriteLog({Play("1234"), Play("5")}); },
       err::SubscriptOutOfRange},
      {"cassette 10000", [](AsRunRun& t) { t.WriteLog({Play("10000")}); },
       err::SubscriptOutOfRange},
  };
  for (const Case& c : cases) {
    AsRunRun t;
    const std::string counts = CountFile({{1234, 3}});
    t.dir.Write("cassette.rpt", counts);
    c.setUp(t);
    t.station.keyboard.Type("PY");
    int error = 0;
    try {
      t.Run();
    } catch (const Error& e) {
      error = e.number();
    }
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_EQ(t.station.app.trap, ErrorTrap::General) << c.name;
    EXPECT_EQ(t.dir.Read("cassette.rpt"), counts) << c.name;
    EXPECT_FALSE(t.dir.Has("TB_USAGE.RPT")) << c.name;
    EXPECT_EQ(t.station.printer.output, "") << c.name;
  }
}

// A damaged cassette.rpt stops the task in the error window that names it: nothing is saved
// or printed, and Enter leads back to the main menu.
// The log is the station's proof of airing: a count file that cannot be used holds back only
// the counting, and the window says so after the printout.
TEST(AsRunPrintoutTask, DamagedPlayCountFilePrintsAndTheErrorWindowSaysTheCountWaits) {
  AsRunRun t;
  // One line more than CountFile writes for an empty table takes the file past the 9000 lines that
  // the error window names.
  const std::string lines = CountFile({}) + " 0 \r\n";
  t.dir.Write("cassette.rpt", lines);
  t.WriteLog({Play("1234")});
  const std::string row11 = t.FromMainMenu(2, AsRunPrintout, "APY");
  EXPECT_NE(row11.find("cassette.rpt is damaged: over 9000 lines!"), std::string::npos) << row11;
  EXPECT_NE(t.station.console.RowText(13).find(
                "Plays not counted yet. Inform Engineering. Press ESCape."),
            std::string::npos) << t.station.console.RowText(13);
  EXPECT_EQ(t.station.speaker.plays, 1);
  EXPECT_NE(t.station.printer.output.find("There were 1 events."), std::string::npos);
  EXPECT_EQ(t.dir.Read("cassette.rpt"), lines);
  EXPECT_FALSE(t.dir.Has("cassette.bak"));
  EXPECT_NE(t.dir.Read("TB_USAGE.RPT").find("TOTAL TIME ON-AIR"), std::string::npos);
  // The usage block is recorded as added while the counts are marked waiting. The twelve zeros
  // take the place where a counted log has the start of the hash of the earlier cassette.rpt.
  EXPECT_NE(t.dir.Read("ASRUN/LEDGER.TXT").find(" 1 added 000000000000 waiting\r\n"),
            std::string::npos) << t.dir.Read("ASRUN/LEDGER.TXT");
}

TEST(AsRunPrintoutTask, PrinterFaultAfterTheSaveLeavesTheUsageFileAlone) {
  AsRunRun t;
  t.WriteLog({Play("1234")});
  t.station.keyboard.Type("PY");
  t.station.printer.failWritesWith = err::OutOfPaper;
  // The fault comes after 10 bytes, so printing has begun. The count of 1 is already saved by
  // then, while the usage block waits for a finished printout and is missing here.
  t.station.printer.failAfterBytes = 10;
  try {
    t.Run();
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::OutOfPaper);
  }
  EXPECT_EQ(t.dir.Read("cassette.rpt"), CountFile({{1234, 1}}));
  EXPECT_FALSE(t.dir.Has("TB_USAGE.RPT"));
  EXPECT_EQ(CheckText(t.station.console, 11, 21, "  Now printing the AS-RUN LOG....     ", 15, 4), "");
}

}  // namespace
}  // namespace tb
