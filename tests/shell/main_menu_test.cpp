/*
 * Drives the main menu with scripted keys on a fake station and checks the screen, the exit status
 * and the tasks that ran. RunTbutil turns the two exceptions that end a run into a number, so a
 * test can tell a menu still waiting for a key from a program that has ended. Tests of key
 * handling plug in recording tasks from Stubs, while the comeback tests supply a task of their own
 * that wipes the screen or fails. FormatDisk is also called on its own, without the menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "shell/format_disk.h"
#include "shell/main_menu.h"
#include "tests/support/case_name.h"
#include "tests/support/fake_app.h"
#include "tests/support/main_menu_screens.h"
#include "tests/support/test_keys.h"

namespace tb {
namespace {

using namespace testing;

// Stub tasks that record which entries ran; `action` lets a test make a task misbehave.
struct Stubs {
  // Entry numbers counted from 1, in the order the entries ran.
  std::vector<int> ran;
  std::function<void(App&, int)> action;
  TaskTable Table() {
    TaskTable table;
    for (int i = 0; i < 7; ++i) {
      // Slot 0 holds entry 1. The lambda keeps a pointer to this Stubs, so the object must outlive
      // the table and must not be moved while the table is in use.
      table[i] = [this, i](App& app) {
        ran.push_back(i + 1);
        if (action) action(app, i + 1);
      };
    }
    return table;
  }
};

// Runs tbutil until the scripted keys run out (or it ends); returns the exit status, or -1
// when the keys ran out with the program still waiting.
int RunTbutil(FakeStation& station, const TaskTable& tasks) {
  try {
    StartTbutil(station.app, tasks);
  } catch (const InputEnded&) {
    return -1;
  } catch (const ProgramEnd& end) {
    return end.Status();
  }
}

TEST(MainMenu, ScreenMatchesCellByCell) {
  FakeStation station;
  Stubs stubs;
  // No key is scripted, so the run stops at the menu's first wait and leaves the freshly drawn
  // screen to compare.
  EXPECT_EQ(RunTbutil(station, stubs.Table()), -1);
  EXPECT_EQ(Picture(station.console), testing::kMainMenuPicture);
  EXPECT_EQ(Colours(station.console, kScreenLegend), testing::kMainMenuColours);
  EXPECT_FALSE(station.console.CursorVisible());
}

TEST(MainMenu, ItemsAreEightWithTheLongestNineteen) {
  const std::string items = MainMenuItems();
  // The blanks inside an item and its padding are 0xFF bytes, so the string holds no ordinary
  // space.
  EXPECT_EQ(items.find(' '), std::string::npos);
  // Each sample is 19 characters long, for example 5 + 1 + 6 + 4 + 3 for the first. The third
  // literal is split because "a" and "d" are hex digits and would otherwise be read as part of the
  // \xFF escape.
  for (const char* item : {"Usage\xFFreport\xFF\xFF\xFF\xFF***", "Cassette\xFFreport\xFF***",
                           "Format\xFF" "a\xFF" "disk\xFF\xFF\xFF***"}) {
    EXPECT_NE(items.find(item), std::string::npos) << item;
  }
}

struct DispatchCase {
  const char* name;
  std::vector<Key> keys;
  std::vector<int> ran;
};

class MainMenuDispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(MainMenuDispatch, RunsTheChosenEntryAndComesBack) {
  FakeStation station;
  for (const Key& k : GetParam().keys) station.keyboard.Add(k);
  Stubs stubs;
  // -1 shows that the menu was waiting for another key after the last task, not that the program
  // had ended.
  EXPECT_EQ(RunTbutil(station, stubs.Table()), -1);
  EXPECT_EQ(stubs.ran, GetParam().ran);
}

// In the Esc case two Downs move the bar from item 1 to item 3, and Esc puts it back, so Enter
// runs 1. In the last case the first Enter runs 2 and the second runs 1, because the bar does not
// stay where it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainMenuDispatch,
    ::testing::Values(
        DispatchCase{"HotKeysInEitherCase", {'m', 'A', 'r', 'P', 'u', 'C', 'f'}, {1, 2, 3, 4, 5, 6, 7}},
        DispatchCase{"LetterThatIsNoHotKeyDoesNothing", {'b', 'z', 'B'}, {}},
        DispatchCase{"EscRedrawsWithTheBarOnTheFirstItem",
                     {keys::Down, keys::Down, keys::Esc, keys::Enter}, {1}},
        DispatchCase{"ArrowsAndEnter", {keys::Down, keys::Down, keys::Down, keys::Enter}, {4}},
        DispatchCase{"BarStartsOnItemOneAfterATask", {keys::Down, keys::Enter, keys::Enter},
                     {2, 1}}),
    testing::CaseName());

TEST(MainMenu, QuitLeavesAClearedWhiteOnBlackScreen) {
  FakeStation station;
  station.keyboard.Add('q');
  Stubs stubs;
  EXPECT_EQ(RunTbutil(station, stubs.Table()), 0);
  EXPECT_TRUE(stubs.ran.empty());
  std::string blankRow(80, ' ');
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(station.console.RowText(row), blankRow) << row;
    // ASSERT stops at the first wrong cell, which avoids up to 2000 failure messages for one bad
    // screen.
    for (int col = 1; col <= 80; ++col) ASSERT_EQ(station.console.At(row, col).attr, 0x07);
  }
}

struct ComebackCase {
  const char* name;
  std::function<void(App&)> task;
};

class MainMenuComeback : public ::testing::TestWithParam<ComebackCase> {};

// However a task ends without ending the program, the whole main menu is drawn again.
TEST_P(MainMenuComeback, DrawsTheMainMenuAfresh) {
  FakeStation station;
  // 'm' picks entry 1, so slot 0 is the one slot that needs a task.
  station.keyboard.Add('m');
  TaskTable tasks;
  tasks[0] = GetParam().task;
  EXPECT_EQ(RunTbutil(station, tasks), -1);
  EXPECT_EQ(Picture(station.console), testing::kMainMenuPicture);
  EXPECT_EQ(Colours(station.console, kScreenLegend), testing::kMainMenuColours);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainMenuComeback,
    ::testing::Values(
        ComebackCase{"TaskReturns", [](App& app) { app.dev.console.Clear(); }},
        ComebackCase{"TaskAbandoned",
                     [](App& app) {
                       // Wiping the screen first means that the picture can match only if the menu
                       // was really drawn again.
                       app.dev.console.Clear();
                       throw ShowMainMenu{};
                     }},
        ComebackCase{"FormatDisk", FormatDisk},
        ComebackCase{"ErrorWindowEnter",
                     [](App& app) {
                       app.trap = ErrorTrap::General;
                       // The Enter is queued from inside the task, after 'm' has been read, so it
                       // is there to answer the error window. The cast relies on the app's
                       // keyboard being the scripted one.
                       static_cast<testing::ScriptedKeyboard&>(app.dev.keyboard).Add(keys::Enter);
                       throw Error(err::DiskNotReady);
                     }}),
    testing::CaseName());

TEST(MainMenu, FormatDiskShowsItsMessageForThreeSecondsWithoutAPassword) {
  FakeStation station;
  FormatDisk(station.app);
  EXPECT_EQ(Picture(station.console), testing::kFormatPicture);
  EXPECT_EQ(Colours(station.console, kScreenLegend), testing::kFormatColours);
  EXPECT_EQ(station.speaker.bells, 1);
  // ASSERT guards the indexing of pauses[0] below.
  ASSERT_EQ(station.clock.pauses.size(), 1u);
  EXPECT_EQ(station.clock.pauses[0].ms, 3000);
  EXPECT_TRUE(station.clock.pauses[0].interruptible);
}

}  // namespace
}  // namespace tb
