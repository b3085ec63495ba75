/*
 * Runs the password window against a fake station with scripted keys and compares the whole
 * screen, the sounds and the pauses afterwards. An accepted entry makes CheckPassword return; a
 * refused one makes it throw ShowMainMenu, which the last test follows through the real menu loop.
 * Keys must be queued before the call, since nothing adds them while it runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/main_menu.h"
#include "task_kit/check_password.h"
#include "tests/support/fake_app.h"
#include "tests/support/main_menu_screens.h"
#include "tests/support/test_keys.h"

namespace tb {
namespace {

using namespace testing;

// The screen with row 15 swapped for the refusal's.
std::string DeniedScreen(const std::string& screen, const std::string& row15) {
  // Serves character and colour pictures alike, since both hold one line per screen row.
  return WithRow(screen, 15, row15);
}

TEST(CheckPassword, AcceptedEntryShowsAccessRingsOnceAndPauses) {
  // The word passes in all capitals or all small letters; the mixed forms are among the refused
  // entries of the next test.
  for (const char* entry : {"TAPE", "tape"}) {
    FakeStation station;
    station.keyboard.Type(entry);
    station.keyboard.Add(keys::Enter);
    station.keyboard.Add('q');  // pressed during the pause: left for the next screen
    EXPECT_NO_THROW(CheckPassword(station.app)) << entry;
    EXPECT_EQ(Picture(station.console), testing::kAccessPicture) << entry;
    EXPECT_EQ(Colours(station.console, kScreenLegend), testing::kAccessColours) << entry;
    EXPECT_EQ(station.speaker.bells, 1);
    EXPECT_EQ(station.speaker.plays, 0);
    // An ASSERT, because the lines below index the first pause and must not run without one.
    ASSERT_EQ(station.clock.pauses.size(), 1u);
    EXPECT_EQ(station.clock.pauses[0].ms, 3000);
    EXPECT_TRUE(station.clock.pauses[0].endedByKey);
    // The key cut the pause short and yet is still queued, so the pause looks at the keyboard
    // without taking the key.
    EXPECT_EQ(station.keyboard.Left(), 1u);
  }
}

TEST(CheckPassword, RefusedEntryShowsDeniedSoundsTheAlarmAndAbandons) {
  for (const char* entry : {"Tape", "tAPE", "", "TAPES", "tap"}) {
    FakeStation station;
    station.keyboard.Type(entry);
    station.keyboard.Add(keys::Enter);
    EXPECT_THROW(CheckPassword(station.app), ShowMainMenu) << entry;
    EXPECT_EQ(Picture(station.console), DeniedScreen(testing::kAccessPicture, testing::kDeniedRow15))
        << entry;
    EXPECT_EQ(Colours(station.console, kScreenLegend),
              DeniedScreen(testing::kAccessColours, testing::kDeniedColours15));
    EXPECT_EQ(station.speaker.plays, 1);
    // The count matches one full alarm, four sweeps of six tones; the bell belongs to acceptance
    // only.
    EXPECT_EQ(station.speaker.tones.size(), 24u);
    EXPECT_EQ(station.speaker.bells, 0);
    ASSERT_EQ(station.clock.pauses.size(), 1u);
    EXPECT_EQ(station.clock.pauses[0].ms, 3000);
  }
}

// A password file that cannot be trusted refuses the right entry too, and the window says why.
TEST(CheckPassword, AnUntrustedPasswordFileIsNamedUnderTheRefusal) {
  FakeStation station;
  station.password.refusal = "TBUTIL.PWD can be written by others than its owner: every entry refused";
  // The same entry is accepted in the first test, so here only the file's refusal can turn it
  // away.
  station.keyboard.Type("TAPE");
  station.keyboard.Add(keys::Enter);
  EXPECT_THROW(CheckPassword(station.app), ShowMainMenu);
  EXPECT_EQ(TextAt(station.console, 15, 33, 14), "ACCESS DENIED!");
  EXPECT_EQ(CheckText(station.console, 17, 5, station.password.refusal, 15, 1), "");
}

TEST(CheckPassword, WhatIsTypedNeverReachesTheScreen) {
  FakeStation station;
  const std::string typed = "1234567890#$%&=+";  // characters the screen shows nowhere
  station.keyboard.Type(typed);
  station.keyboard.Add(keys::Backspace);
  station.keyboard.Add(keys::Enter);
  EXPECT_THROW(CheckPassword(station.app), ShowMainMenu);
  for (int row = 1; row <= 25; ++row) {
    // find_first_of looks for any one of the characters, so a single echoed one is enough to fail
    // its row.
    EXPECT_EQ(station.console.RowText(row).find_first_of(typed), std::string::npos) << row;
  }
  // Typed blue on blue from row 10, column 10, over the shadow and the window's edge.
  for (int col = 10; col < 25; ++col) EXPECT_EQ(station.console.At(10, col).attr, 0x11) << col;
}

TEST(CheckPassword, RefusalThroughTheMainMenuStopsTheTask) {
  FakeStation station;
  station.keyboard.Add('u');
  station.keyboard.Type("nope");
  station.keyboard.Add(keys::Enter);
  bool wentOn = false;
  TaskTable tasks;
  tasks[4] = [&](App& app) {
    CheckPassword(app);
    // Reached only if CheckPassword returns; the exception of a refusal leaves the task before
    // this line.
    wentOn = true;
  };
  // Set beforehand so that the check after the run can show the refusal left the trap alone.
  station.app.trap = ErrorTrap::General;
  // The refusal brings the menu back, which then asks for a key. The script has run out, so
  // InputEnded is what gets the test out of the loop, with the menu still on the console to
  // compare.
  EXPECT_THROW(StartTbutil(station.app, tasks), InputEnded);
  EXPECT_FALSE(wentOn);
  EXPECT_EQ(station.app.trap, ErrorTrap::General);
  EXPECT_EQ(Picture(station.console), testing::kMainMenuPicture);
  EXPECT_EQ(Colours(station.console, kScreenLegend), testing::kMainMenuColours);
}

}  // namespace
}  // namespace tb
