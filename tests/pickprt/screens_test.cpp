// PICKPRT's command line, help screen, setup screen and setup file.
#include "tests/pickprt/pickprt_fixture.h"
#include "tests/support/test_keys.h"

namespace tb::testing {
namespace {

using ScreensTest = PickprtTest;

// Builds the help and setup screens in full and checks which one a command line brings up, then
// follows the setup dialogue from keys to saved file. The setup file holds the column and then the
// row of the progress line, and is read on every run, whatever the argument. Screens are compared
// at the moment a key is read, because the program blanks them when it leaves. A clock and a
// console sink that take notes catch what is visible only for a short time.
std::vector<std::string> HelpScreen(const std::string& name) {
  return ScreenOf({
      {5, 32, name + " PROGRAM"},
      {7, 15, "This program reads TAPEBANK play lists and prints"},
      {8, 15, "pull lists for the carts contained in them."},
      {10, 15, "Type " + name + " XXX to print pull lists from play lists"},
      {11, 15, "which have the same constant name part XXX in the"},
      {12, 15, "standard filename format A-XXX.LST, B-XXX.LST, etc."},
      {13, 15, "String XXX may be one to four characters long."},
      {15, 15, "Example:  if the play list files are named A-MON.LST,"},
      {16, 15, "B-MON.LST, C-MON.LST, etc. then type PICKPRT MON."},
      {18, 35, "Press <Esc>"},
  });
}

// The values are passed as they are shown, two characters wide and padded on the left, such as "
// 1".
std::vector<std::string> SetupScreen(const std::string& col, const std::string& row) {
  return ScreenOf({
      {3, 11, "PICKPRT Ver. 4.00 for the TAPEBANK station PC"},
      {5, 15, "The only set up required is specification of the"},
      {6, 15, "coordinates for the program screen output.  See"},
      {7, 15, "below."},
      {15, 27, "SCREEN OUTPUT COORDINATES"},
      {17, 15, "Note:  For NO output, enter 0 (zero) for Col or Row."},
      {19, 34, "<C>ol = " + col},
      {20, 34, "<R>ow = " + row},
      {23, 30, "F2-Save & Exit Setup"},
  });
}

TEST_F(ScreensTest, HelpScreenNamesTheProgramButRow16KeepsPickprt) {
  WatchingKeyboard keys(console, {'x', '\r', '\x1b'});
  auto channel = printer.Open();
  pickprt::Devices devices{console, keys, clock, printer, *channel, drives};
  // The name on the help screen is the last part of the program path without its extension, here
  // PULLS.
  pickprt::RunPickprt("/opt/tb/bin/PULLS.EXE", {"HELP"}, devices);
  ASSERT_EQ(keys.screens.size(), 3u);  // Esc alone ends it
  EXPECT_EQ(keys.screens[0], HelpScreen("PULLS"));
  EXPECT_EQ(Screen(console), ScreenOf({}));
  EXPECT_EQ(printer.output, "");
}

// Case does not matter and extra characters are dropped: HELPME still means help, and monday
// becomes MOND, which finds A-MOND.LST. No argument, or more than one, brings up the help screen.
TEST_F(ScreensTest, CommandLinesChooseHelpSetupOrADay) {
  station.Write("A-MOND.LST", Cart("1000"));
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> firstScreen;  // empty: no screen waits for a key
    bool prints;
  } cases[] = {
      {{}, HelpScreen("PICKPRT"), false},
      {{"MON", "TUE"}, HelpScreen("PICKPRT"), false},
      {{"help"}, HelpScreen("PICKPRT"), false},
      {{"HELPME"}, HelpScreen("PICKPRT"), false},
      {{"setup"}, SetupScreen(" 1", " 1"), false},
      {{"SETUPX"}, SetupScreen(" 1", " 1"), false},
      {{"monday"}, {}, true},  // the day MOND
  };
  for (const Case& c : cases) {
    printer.output.clear();
    console.Clear();
    WatchingKeyboard keys(console);  // no keys: the screens end with the input
    try {
      RunWith(keys, c.args);
    } catch (const InputEnded&) {
    }
    std::string name = c.args.empty() ? "(none)" : c.args[0];
    if (c.firstScreen.empty()) {
      EXPECT_TRUE(keys.screens.empty()) << name;
    } else {
      ASSERT_FALSE(keys.screens.empty()) << name;
      EXPECT_EQ(keys.screens[0], c.firstScreen) << name;
    }
    EXPECT_EQ(!printer.output.empty(), c.prints) << name;
  }
}

// Even HELP, which has no use for the coordinates, ends with the error, so the file is read before
// the argument is acted on.
TEST_F(ScreensTest, TheSetupFileIsReadOnEveryRunAndABadNumberEndsIt) {
  station.Write("PICKPRT.VAL", "12A\r\n3\r\n");
  for (const char* arg : {"HELP", "SETUP", "MON"}) {
    console.Clear();
    EXPECT_EQ(RunStatus({arg}), err::InvalidNumericFormat) << arg;
    EXPECT_TRUE(ScreenHas("Runtime error 106 at ")) << arg;
  }
}

TEST_F(ScreensTest, ADayNameThatCouldNameAnotherFileIsRefused) {
  station.Write("A-MON.LST", Cart("1000"));
  printer.status = 95;  // refused before the printer wait
  // Each argument has at most four characters, so shortening it to a day name cannot remove the
  // offending one.
  for (const char* arg : {"../M", "A/B", "M.N", "A\\B"}) {
    console.Clear();
    // The refusal is an ordinary end with status 0, not a runtime error.
    EXPECT_EQ(RunStatus({arg}), 0) << arg;
    EXPECT_EQ(Row(1).substr(0, 9), "Day name ") << arg;
    EXPECT_TRUE(ScreenHas("Program aborted.")) << arg;
    EXPECT_EQ(printer.output, "") << arg;
  }
}

// Row 23 as the setup screen leaves it for its half-second pause.
class WatchingClock : public FakeClock {
 public:
  explicit WatchingClock(const Console& console) : console_(console) {}
  std::vector<std::string> row23;
  void Pause(int ms, KeyWait* keyboard) override {
    // Columns 30 to 49, where the setup screen has its 20-character F2 line. The row is noted
    // before the pause because it is blank again once the run is over.
    row23.push_back(console_.RowText(23).substr(29, 20));
    // The base class keeps the list of pauses that the test checks for the 500 ms.
    FakeClock::Pause(ms, keyboard);
  }

 private:
  const Console& console_;
};

// Values of 1 and 1 are the defaults and are stored as no file at all, so an existing file is
// removed. This goes before the check for changes: F2 alone without a file still says SAVING
// SETUP. Otherwise, values equal to those in the file leave it untouched, blanks included.
TEST_F(ScreensTest, SetupEditsClampsAndSavesByTheSaveRule) {
  const std::string kSaving = "   SAVING SETUP     ";
  const std::string kNoChanges = "    NO CHANGES      ";
  const char* kNone = nullptr;
  struct Case {
    const char* what;
    const char* fileBefore;
    std::vector<Key> keys;
    const char* fileAfter;
    std::string message;
    int bells;
  } cases[] = {
      {"clamped", kNone, {'c', '1', '0', '0', '\r', 'R', '-', '3', '\r', keys::F2}, "61\r\n0\r\n",
       kSaving, 0},
      {"four characters count", kNone, {'C', '1', '2', '3', '4', '5', '\r', keys::F2},
       "61\r\n1\r\n", kSaving, 0},
      {"Enter alone beeps", kNone, {'c', '\r', 'x', '\r', '7', '\r', keys::F2}, "7\r\n1\r\n",
       kSaving, 2},
      {"other keys do nothing", kNone, {keys::Up, 'q', keys::PgDn, 'r', '9', '\r', keys::F2},
       "1\r\n9\r\n", kSaving, 0},
      {"back to defaults", "5\r\n3\r\n", {'c', '1', '\r', 'r', '1', '\r', keys::F2}, kNone,
       kSaving, 0},
      {"defaults need no file", kNone, {keys::F2}, kNone, kSaving, 0},
      {"no changes", " 5\r\n 3\r\n", {'c', '5', '\r', keys::F2}, " 5\r\n 3\r\n", kNoChanges, 0},
  };
  for (const Case& c : cases) {
    if (station.Has("PICKPRT.VAL")) std::filesystem::remove(station.Path() / "PICKPRT.VAL");
    if (c.fileBefore) station.Write("PICKPRT.VAL", c.fileBefore);
    Console screen;
    ScriptedKeyboard keys;
    for (const Key& k : c.keys) keys.Add(k);
    WatchingClock watch(screen);
    auto channel = printer.Open();
    pickprt::Devices devices{screen, keys, watch, printer, *channel, drives};
    pickprt::RunPickprt("PICKPRT", {"SETUP"}, devices);
    // F2 comes last in each case, so an empty keyboard means that no key was left over and none
    // was missing.
    EXPECT_TRUE(keys.Empty()) << c.what;
    EXPECT_EQ(station.Has("PICKPRT.VAL"), c.fileAfter != nullptr) << c.what;
    if (c.fileAfter) {
      EXPECT_EQ(station.Read("PICKPRT.VAL"), c.fileAfter) << c.what;
    }
    // One entry also proves that the run paused exactly once.
    EXPECT_EQ(watch.row23, std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(watch.pauses.at(0).ms, 500) << c.what;
    EXPECT_EQ(screen.BellCount(), c.bells) << c.what;
    EXPECT_EQ(Screen(screen), ScreenOf({})) << c.what;
  }
}

// The cells each flush wrote, one "row:first-last" per row written.
class WrittenCells : public ConsoleSink {
 public:
  std::vector<std::string> flushes;
  void Present(const Console& console) override {
    std::string written;
    for (int row = 1; row <= kRows; ++row) {
      // Columns count from 1, so a first column of 0 means that nothing was written on the row.
      if (console.DamageFirst(row) == 0) continue;
      written += std::to_string(row) + ":" + std::to_string(console.DamageFirst(row)) + "-" +
                 std::to_string(console.DamageLast(row)) + " ";
    }
    // A flush that changed no cell is left out, so the last entry is the last real write.
    if (!written.empty()) flushes.push_back(written);
  }
  void Bell() override {}
};

TEST_F(ScreensTest, SetupBlanksTheProgressLineWhereTheOperatorJustPutIt) {
  station.Write("PICKPRT.VAL", "5\r\n3\r\n");
  // Declared before the console, which holds a pointer to it, so that it is destroyed after it.
  WrittenCells cells;
  Console screen(&cells);
  ScriptedKeyboard keys({'c', '1', '0', '\r', 'r', '7', '\r', keys::F2});
  auto channel = printer.Open();
  pickprt::Devices devices{screen, keys, clock, printer, *channel, drives};
  pickprt::RunPickprt("PICKPRT", {"SETUP"}, devices);
  EXPECT_EQ(station.Read("PICKPRT.VAL"), "10\r\n7\r\n");
  ASSERT_FALSE(cells.flushes.empty());
  // 20 blanks from column 10 end at column 29. The line goes where the new values say, not to the
  // old column 5 of row 3.
  EXPECT_EQ(cells.flushes.back(), "7:10-29 ");
}

TEST_F(ScreensTest, SetupRedrawsTheValuesOverWhatWasTyped) {
  // The Up key does nothing in the dialogue. Its read gives a picture of the screen after Enter,
  // at index 7, before F2 changes it.
  WatchingKeyboard keys(console, {'c', '1', '2', '3', '4', '5', '\r', keys::Up, keys::F2});
  RunWith(keys, {"SETUP"});
  EXPECT_EQ(keys.screens[7], SetupScreen("61", " 1"));
}

// The new column 9 was accepted with Enter, but only F2 writes the file.
TEST_F(ScreensTest, SetupEndsWithoutSavingWhenTheInputEnds) {
  station.Write("PICKPRT.VAL", "5\r\n3\r\n");
  keyboard.Type("c9\r");
  EXPECT_THROW(Run({"SETUP"}), InputEnded);
  EXPECT_EQ(station.Read("PICKPRT.VAL"), "5\r\n3\r\n");
}

}  // namespace
}  // namespace tb::testing
