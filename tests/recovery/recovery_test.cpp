// Reprint pull lists and Retrieve playlists, driven through their screens with scripted keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "recovery/reprint_pull_lists.h"
#include "recovery/retrieve_playlists.h"
#include "shell/main_menu.h"
#include "station_log/station_log.h"
#include "tbcmd/interpreter.h"
#include "tests/recovery/recovery_screens.h"
#include "tests/support/case_name.h"
#include "tests/support/fake_app.h"

namespace tb::testing {
namespace {

// How a task run ended.
struct Outcome {
  enum Kind { Ended, MainMenu, Failed, KeysRanOut } kind;
  int number = 0;  // exit status or error number
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  static const char* names[] = {"ended", "main menu", "error", "keys ran out"};
  return out << names[o.kind] << " " << o.number;
}

using Task = void (*)(App&);

// The scripts run by the real batch interpreter, in-process; no program is found.
class BatchInterpreter : public CommandInterpreter {
 public:
  explicit BatchInterpreter(dos::Drives drives) : drives_(std::move(drives)) {}
  ScriptEnd Run(const std::string& scriptName) override {
    struct NoPrograms : cmd::ProgramRunner {
      bool Run(std::string_view, const std::vector<std::string>&, const cmd::Redirection&) override {
        return false;
      }
    } programs;
    return {cmd::Interpreter(output, programs, drives_).Run(scriptName) ? 0 : 1, ""};
  }
  std::ostringstream output;

 private:
  dos::Drives drives_;
};

class RecoveryTest : public ::testing::Test {
 protected:
  // Every script is recorded and then run by the real batch interpreter.
  RecoveryTest() {
    station_.interpreter.action = [this](const std::string& name) {
      if (atRun_) atRun_();
      batch_.Run(name);
    };
  }

  Outcome Run(Task task, const std::string& keys) {
    station_.keyboard.Type(keys);
    try {
      task(station_.app);
    } catch (const ProgramEnd& end) {
      return {Outcome::Ended, end.Status()};
    } catch (const ShowMainMenu&) {
      return {Outcome::MainMenu};
    } catch (const Error& e) {
      return {Outcome::Failed, e.number()};
    } catch (const InputEnded&) {
      return {Outcome::KeysRanOut};
    }
    ADD_FAILURE() << "the task came back on its own";
    return {Outcome::MainMenu};
  }

  // The screen as the script found it when it ran.
  void CaptureScreenAtRun() {
    atRun_ = [this] {
      screenAtRun_ = Picture(station_.console);
      coloursAtRun_ = Colours(station_.console, kScreenLegend);
      colourAtRun_ = {station_.console.Foreground(), station_.console.Background()};
      printedAtRun_ = station_.printer.output;
    };
  }

  void ExpectScreen(const std::string& text, const std::string& colours) {
    EXPECT_EQ(Picture(station_.console), text);
    EXPECT_EQ(Colours(station_.console, kScreenLegend), colours);
  }

  void ExpectClearedScreen() {
    for (int row = 1; row <= kRows; ++row) {
      ASSERT_EQ(station_.console.RowText(row), std::string(kCols, ' ')) << "row " << row;
      for (int col = 1; col <= kCols; ++col)
        ASSERT_EQ(station_.console.At(row, col).attr, 0x07) << row << "," << col;
    }
  }

  StationDir dir_;
  FakeStation station_{dir_};
  BatchInterpreter batch_{dir_.Drives()};
  std::function<void()> atRun_;
  std::string screenAtRun_, coloursAtRun_;
  std::pair<int, int> colourAtRun_{-1, -1};
  std::string printedAtRun_ = "not run";
};

// tbutil's main menu with the two recovery entries (3 and 4).
void RecoveryMenu(App& app) {
  MainMenu(app, TaskTable{nullptr, nullptr, RetrievePlaylists, ReprintPullLists});
}

// ---- Reprint pull lists ----

TEST_F(RecoveryTest, ReprintShowsExplanationAndDayMenu) {
  EXPECT_EQ(Run(ReprintPullLists, ""), (Outcome{Outcome::KeysRanOut}));
  ExpectScreen(kReprintMenuText, kReprintMenuColours);
  EXPECT_EQ(station_.app.trap, ErrorTrap::General);
}

TEST_F(RecoveryTest, ReprintWednesdayRunsPickprtThenFeedsAPageAndEnds) {
  dir_.Write("LOG-WED.DAT", "log\r\n");
  CaptureScreenAtRun();
  EXPECT_EQ(Run(ReprintPullLists, "Cy"), (Outcome{Outcome::Ended, 0}));

  ASSERT_EQ(station_.interpreter.runs.size(), 1u);
  EXPECT_EQ(station_.interpreter.runs[0].name, "PULL.BAT");
  EXPECT_EQ(station_.interpreter.runs[0].contents, "@ECHO OFF\r\nPICKPRT WED\r\n");
  // The confirmation stays on the screen while PICKPRT prints; the answer was read in
  // black on cyan, which PICKPRT's progress line inherits.
  EXPECT_EQ(screenAtRun_, kReprintConfirmText);
  EXPECT_EQ(coloursAtRun_, kReprintConfirmColours);
  EXPECT_EQ(colourAtRun_, (std::pair{0, 3}));

  // The form feed ejects the last page of the pull lists: it follows them.
  EXPECT_EQ(printedAtRun_, "");
  EXPECT_EQ(station_.printer.output, "\f\r\n");
  EXPECT_EQ(station_.printer.opens, 1);
  EXPECT_EQ(station_.printer.closes, 1);
  EXPECT_EQ(station_.speaker.bells, 1);
  EXPECT_EQ(dir_.Files(), std::vector<std::string>{"LOG-WED.DAT"});
  ExpectClearedScreen();
}

TEST_F(RecoveryTest, ReprintNotReadyPrinterStopsBeforeAnyScreen) {
  station_.printer.status = 222;
  EXPECT_EQ(Run(ReprintPullLists, "A"), (Outcome{Outcome::Failed, err::DeviceUnavailable}));
  EXPECT_EQ(station_.app.trap, ErrorTrap::General);
  EXPECT_EQ(station_.keyboard.Left(), 1u);
  EXPECT_EQ(station_.console.RowText(4), std::string(kCols, ' '));
}

TEST_F(RecoveryTest, ReprintMissingLogIsFileNotFoundWithoutScript) {
  EXPECT_EQ(Run(ReprintPullLists, "GY"), (Outcome{Outcome::Failed, err::FileNotFound}));
  EXPECT_TRUE(station_.interpreter.runs.empty());
  EXPECT_TRUE(dir_.Files().empty());
  EXPECT_EQ(station_.printer.opens, 0);
}

// The log is what is checked; a day without playlists still runs PICKPRT, which reports
// the missing list itself, and the page is fed as usual.
TEST_F(RecoveryTest, ReprintWithLogButNoPlaylistsStillRunsTheScript) {
  dir_.Write("LOG-FRI.DAT", "log\r\n");
  EXPECT_EQ(Run(ReprintPullLists, "EY"), (Outcome{Outcome::Ended, 0}));
  ASSERT_EQ(station_.interpreter.runs.size(), 1u);
  EXPECT_EQ(station_.interpreter.runs[0].contents, "@ECHO OFF\r\nPICKPRT FRI\r\n");
  EXPECT_EQ(station_.printer.output, "\f\r\n");
  EXPECT_FALSE(dir_.Has("PULL.BAT"));
}

// However PICKPRT ended, the page is fed and the program ends: a failed reprint spoils
// nothing, PICKPRT says why on its own line, and the station log keeps its status.
TEST_F(RecoveryTest, ReprintWhosePickprtFailedStillFeedsThePageAndEnds) {
  dir_.Write("LOG-WED.DAT", "log\r\n");
  station_.interpreter.action = [this](const std::string&) {
    station_.interpreter.status = 3;
    station_.interpreter.failedProgram = "PICKPRT";
  };
  station_log::Start("tbutil", dir_.Settings().log);
  const Outcome outcome = Run(ReprintPullLists, "Cy");
  station_log::End(outcome.number);
  EXPECT_EQ(outcome, (Outcome{Outcome::Ended, 0}));
  EXPECT_EQ(station_.printer.output, "\f\r\n");
  EXPECT_EQ(station_.speaker.plays, 0) << "no error window";
  ExpectClearedScreen();
  EXPECT_NE(dir_.Read("TBUTIL.LOG").find(" script PULL.BAT status 3 from PICKPRT\n"),
            std::string::npos)
      << dir_.Read("TBUTIL.LOG");
  EXPECT_FALSE(dir_.Has("PULL.BAT"));
}

// ---- Both tasks: the shared day choice ----

struct FlowCase {
  const char* name;
  Task task;
  std::string menuText;
  std::string menuColours;
  friend void PrintTo(const FlowCase& c, std::ostream* out) { *out << c.name; }
};

class RecoveryFlowTest : public RecoveryTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(RecoveryFlowTest, MainMenuItemReturnsWithoutBellOrScript) {
  EXPECT_EQ(Run(GetParam().task, "q"), (Outcome{Outcome::MainMenu}));
  EXPECT_EQ(station_.speaker.bells, 0);
  EXPECT_TRUE(station_.interpreter.runs.empty());
  EXPECT_EQ(station_.printer.opens, 0);
  EXPECT_TRUE(dir_.Files().empty());
}

TEST_P(RecoveryFlowTest, NoAtTheConfirmationShowsTheExplanationAgain) {
  EXPECT_EQ(Run(GetParam().task, "An"), (Outcome{Outcome::KeysRanOut}));
  ExpectScreen(GetParam().menuText, GetParam().menuColours);
  EXPECT_EQ(station_.speaker.bells, 1);
  EXPECT_TRUE(station_.interpreter.runs.empty());
}

// Esc redraws the day menu; keys other than Y and N are ignored at the confirmation; a new
// choice after N asks again for the new day.
TEST_P(RecoveryFlowTest, LaterChoiceAfterNoAndStrayKeysIsConfirmedAgain) {
  dir_.Write("LOG-TUE.DAT", "log\r\n");
  dir_.Write("A-TUE.LST", std::string(64, '\0'));
  std::string keys = "\x1b" "Fn" "B" "x1 " "Y";
  EXPECT_EQ(Run(GetParam().task, keys), (Outcome{Outcome::Ended, 0}));
  EXPECT_EQ(station_.speaker.bells, 2);
  ASSERT_EQ(station_.interpreter.runs.size(), 1u);
  EXPECT_NE(station_.interpreter.runs[0].contents.find("TUE"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    BothTasks, RecoveryFlowTest,
    ::testing::Values(FlowCase{"Reprint", ReprintPullLists, kReprintMenuText, kReprintMenuColours},
                      FlowCase{"Retrieve", RetrievePlaylists, kRetrieveMenuText,
                               kRetrieveMenuColours}),
    testing::CaseName());

// Both tasks install the general trap, so a missing day file shows the error window; Enter
// there leads back to the main menu with the trap still installed.
TEST_P(RecoveryFlowTest, MissingDayFileShowsTheErrorWindow) {
  char entry = GetParam().task == RetrievePlaylists ? 'R' : 'P';
  dir_.Write("B-SAT.LST", std::string(64, '\0'));
  EXPECT_EQ(Run(RecoveryMenu, std::string(1, entry) + "FY"), (Outcome{Outcome::KeysRanOut}));
  ExpectScreen(kFileNotFoundText, kFileNotFoundColours);
  EXPECT_EQ(dir_.Files(), std::vector<std::string>{"B-SAT.LST"});

  EXPECT_EQ(Run(RecoveryMenu, "\r"), (Outcome{Outcome::KeysRanOut}));
  EXPECT_EQ(TextAt(station_.console, 1, 27, 27), " TAPEBANK UTILITIES  v2.09 ");
  EXPECT_EQ(station_.app.trap, ErrorTrap::General);
}

// ---- Retrieve playlists ----

TEST_F(RecoveryTest, RetrieveMondayCopiesThroughDocopyAndEnds) {
  dir_.Write("A-MON.LST", std::string(64, '\0'));
  CaptureScreenAtRun();
  EXPECT_EQ(Run(RetrievePlaylists, "aY"), (Outcome{Outcome::Ended, 0}));

  ASSERT_EQ(station_.interpreter.runs.size(), 1u);
  EXPECT_EQ(station_.interpreter.runs[0].name, "DOCOPY.BAT");
  EXPECT_EQ(station_.interpreter.runs[0].contents, "@ECHO OFF\r\nCOPY ?-MON.LST B: > nul\r\n");
  EXPECT_EQ(screenAtRun_, kCopyScreenText);
  EXPECT_EQ(coloursAtRun_, kCopyScreenColours);
  EXPECT_EQ(dir_.Files(), std::vector<std::string>{"A-MON.LST"});
  EXPECT_EQ(station_.printer.opens, 0);
  EXPECT_EQ(station_.app.trap, ErrorTrap::General);
  ExpectClearedScreen();
}

TEST_F(RecoveryTest, RetrieveConfirmationAsksAboutTheDay) {
  EXPECT_EQ(Run(RetrievePlaylists, "D"), (Outcome{Outcome::KeysRanOut}));
  ExpectScreen(kRetrieveConfirmText, kRetrieveConfirmColours);
  EXPECT_EQ(station_.speaker.bells, 1);
}

// The day is taken on list A alone: the copy takes whatever lists the day has, keeps the
// other files on the disk and overwrites those of the same names.
TEST_F(RecoveryTest, RetrieveCopiesOnlyTheListsThatExist) {
  dir_.Write("A-TUE.LST", std::string(64, 'A'));
  dir_.Write("A-WED.LST", std::string(64, 'W'));
  std::filesystem::path b = dir_.DriveB();
  std::ofstream(b / "A-TUE.LST") << "old";
  std::ofstream(b / "ASRUN.LOG") << "log";
  EXPECT_EQ(Run(RetrievePlaylists, "BY"), (Outcome{Outcome::Ended, 0}));
  EXPECT_EQ(dir_.DriveBFiles(), (std::vector<std::string>{"A-TUE.LST", "ASRUN.LOG"}));
  EXPECT_EQ(dir_.Read("drive-b/A-TUE.LST"), std::string(64, 'A'));
  EXPECT_EQ(dir_.Files(), (std::vector<std::string>{"A-TUE.LST", "A-WED.LST"}));
  EXPECT_EQ(batch_.output.str(), "");
}

// The copy's messages vanish when the program ends, so a list that did not reach the disk is
// reported in the error window ("The disk is faulty or missing!") instead of a quiet end.
TEST_F(RecoveryTest, RetrieveWithoutTheDiskIsDiskNotReady) {
  dir_.Write("A-THU.LST", std::string(64, 'A'));
  std::filesystem::remove(dir_.DriveB());
  EXPECT_EQ(Run(RetrievePlaylists, "DY"), (Outcome{Outcome::Failed, err::DiskNotReady}));
  EXPECT_EQ(dir_.Files(), std::vector<std::string>{"A-THU.LST"});
}

TEST_F(RecoveryTest, RetrieveNoticesACopyThatDidNotHappen) {
  // As on a write-protected disk holding an earlier week's list of the same name and size.
  dir_.Write("A-THU.LST", std::string(64, 'A'));
  dir_.Write("drive-b/A-THU.LST", std::string(64, 'o'));
  station_.interpreter.action = nullptr;
  EXPECT_EQ(Run(RetrievePlaylists, "DY"), (Outcome{Outcome::Failed, err::DiskNotReady}));
  EXPECT_EQ(station_.interpreter.runs.size(), 1u);
}

// Only list A is looked for: without it the day is refused even when other lists exist.
TEST_F(RecoveryTest, RetrieveWithoutListAIsFileNotFoundWithoutScript) {
  dir_.Write("B-SAT.LST", std::string(64, '\0'));
  dir_.Write("LOG-SAT.DAT", "log\r\n");
  EXPECT_EQ(Run(RetrievePlaylists, "FY"), (Outcome{Outcome::Failed, err::FileNotFound}));
  EXPECT_EQ(station_.app.trap, ErrorTrap::General);
  EXPECT_TRUE(station_.interpreter.runs.empty());
  EXPECT_EQ(dir_.Files(), (std::vector<std::string>{"B-SAT.LST", "LOG-SAT.DAT"}));
  EXPECT_TRUE(dir_.DriveBFiles().empty());
}

}  // namespace
}  // namespace tb::testing
