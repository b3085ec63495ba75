// LISTBLD SETUP on the memory screen with scripted keys.
#include "tests/listbld/listbld_fixture.h"
#include "tests/support/test_keys.h"

namespace tb::testing {
namespace {

using Screen = std::vector<std::string>;

// Start times of B, C and D, then column and row. These are the values used without a file, and a
// setup equal to them is kept by having no file. Each start time takes 8 bytes with its CR LF, so
// the first 24 bytes are the three times.
const std::string kDefaultsFile = "120000\r\n180000\r\n000000\r\n1\r\n1\r\n";

// Row and column count from 1. As many characters are replaced as the text has, so a row stays 80
// wide as long as the text ends by column 80.
void Put(Screen& screen, int row, int col, const std::string& text) {
  screen[row - 1].replace(col - 1, text.size(), text);
}

// Rows 11-13 with the box around list s (1 = B, 2 = C, 3 = D).
void PutBox(Screen& screen, int s) {
  // The box is 10 columns wide and starts two columns before the list's letter. For B this is
  // column 26, with B: at 28 and the time at 30-33; C and D follow 12 columns apart.
  const int left = 12 * s + 14;
  Put(screen, 11, left, "\xDA" + std::string(8, '\xC4') + "\xBF");
  Put(screen, 12, left, "\xB3");
  Put(screen, 12, left + 9, "\xB3");
  Put(screen, 13, left, "\xC0" + std::string(8, '\xC4') + "\xD9");
}

// Builds the whole expected screen. Box is 1 to 3 for B, C and D, and col and row come as they
// stand on the screen, two characters wide, such as " 1".
Screen SetupScreen(const std::string& b, const std::string& c, const std::string& d, int box,
                   const std::string& col, const std::string& row) {
  Screen screen(kRows, std::string(80, ' '));
  Put(screen, 3, 11, "LISTBLD Ver. 4.00 for the TAPEBANK station PC");
  Put(screen, 5, 30, "PLAYLIST START TIMES");
  Put(screen, 7, 15, "Playlist A always starts at the top of the log.");
  Put(screen, 8, 15, "Use arrow keys to set start times for B, C, and D.");
  Put(screen, 10, 18, "\x1B\x1A Select list  \x18\x19 Set Hr   Pg\x18\x19 Set Min");
  Put(screen, 12, 16, "A:TOP       B:" + b + "      C:" + c + "      D:" + d);
  // The box must come after the row 12 text, whose blanks would otherwise wipe out its sides.
  PutBox(screen, box);
  Put(screen, 15, 27, "SCREEN OUTPUT COORDINATES");
  Put(screen, 17, 15, "Note:  For NO output, enter 0 (zero) for Col or Row.");
  Put(screen, 19, 34, "<C>ol = " + col);
  Put(screen, 20, 34, "<R>ow = " + row);
  Put(screen, 23, 30, "F2-Save & Exit Setup");
  return screen;
}

class SetupScreenTest : public ListbldTest {
 protected:
  void Keys(const std::vector<Key>& keys) {
    for (const Key& k : keys) keyboard.Add(k);
  }
};

TEST_F(SetupScreenTest, DefaultsShownAndF2LeavesNoFile) {
  Keys({keys::F2});
  EXPECT_EQ(Run({"setup"}), 0);
  ASSERT_EQ(keyboard.screens.size(), 1u);
  EXPECT_EQ(keyboard.screens[0], SetupScreen("1200", "1800", "0000", 1, " 1", " 1"));
  // The message covers the 20 characters of the F2 prompt, from column 30 of row 23. Only that row
  // is compared, so the other values can be left empty.
  EXPECT_EQ(clock.shown, std::vector<std::string>{SetupScreen("", "", "", 1, "", "")[22].replace(
                             29, 20, "   SAVING SETUP     ")});
  EXPECT_EQ(clock.pauses[0].ms, 500);
  // Default values go through the saving message even when nothing was changed, and end with no
  // file.
  EXPECT_FALSE(station.Has("LISTBLD.VAL"));
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
}

TEST_F(SetupScreenTest, UnchangedValuesAreNotSaved) {
  const std::string file = "063000\r\n133000\r\n000000\r\n1\r\n1\r\n";
  station.Write("LISTBLD.VAL", file);
  // The x does nothing, and Down takes back what Up did. The final values decide whether there is
  // something to save, not the keys pressed.
  Keys({'x', keys::Up, keys::Down, keys::F2});
  EXPECT_EQ(Run({"SETUP"}), 0);
  EXPECT_EQ(keyboard.screens[0], SetupScreen("0630", "1330", "0000", 1, " 1", " 1"));
  EXPECT_EQ(clock.shown.at(0).substr(29, 20), "    NO CHANGES      ");
  EXPECT_EQ(station.Read("LISTBLD.VAL"), file);
}

// One run of the setup screen: the file before, the keys pressed, and the file expected after F2.
struct KeyCase {
  std::string what;
  std::string fileBefore;  // "" = none
  std::vector<Key> keys;
  std::string fileAfter;  // "" = none
};

TEST_F(SetupScreenTest, KeysAndTheSaveRule) {
  // The minute keys carry into the hour: PgUp on 23:59 gives 00:00. Up and Down leave the minutes
  // alone, so 23:15 becomes 00:15. Dropping the seconds of 12:34:56 already counts as a change,
  // and F2 alone saves it. The column entry 99 is stored as 61, where a 20-character progress text
  // still ends at column 80.
  const KeyCase cases[] = {
      {"PgUp on 23:59", "235900\r\n180000\r\n000000\r\n1\r\n1\r\n", {keys::PgUp, keys::F2},
       "000000\r\n180000\r\n000000\r\n1\r\n1\r\n"},
      {"PgDn on 00:00", "000000\r\n180000\r\n000000\r\n1\r\n1\r\n", {keys::PgDn, keys::F2},
       "235900\r\n180000\r\n000000\r\n1\r\n1\r\n"},
      {"PgUp within the hour", "", {keys::PgUp, keys::PgUp, keys::F2},
       "120200\r\n180000\r\n000000\r\n1\r\n1\r\n"},
      {"Up on 23", "231500\r\n180000\r\n000000\r\n1\r\n1\r\n", {keys::Up, keys::F2},
       "001500\r\n180000\r\n000000\r\n1\r\n1\r\n"},
      {"Down on 00", "001500\r\n180000\r\n000000\r\n1\r\n1\r\n", {keys::Down, keys::F2},
       "231500\r\n180000\r\n000000\r\n1\r\n1\r\n"},
      {"Left on B does nothing", "", {keys::Left, keys::Up, keys::F2},
       "130000\r\n180000\r\n000000\r\n1\r\n1\r\n"},
      {"Right on D does nothing", "", {keys::Right, keys::Right, keys::Right, keys::Up, keys::F2},
       "120000\r\n180000\r\n010000\r\n1\r\n1\r\n"},
      {"Right then Left", "", {keys::Right, keys::Left, keys::Down, keys::F2},
       "110000\r\n180000\r\n000000\r\n1\r\n1\r\n"},
      // Hand-edited hours outside 0-23 wrap only where a step reaches 24 or -1.
      {"Down on 25", "250000\r\n180000\r\n000000\r\n1\r\n1\r\n", {keys::Down, keys::F2},
       "240000\r\n180000\r\n000000\r\n1\r\n1\r\n"},
      {"PgDn on 25:00", "250000\r\n180000\r\n000000\r\n1\r\n1\r\n", {keys::PgDn, keys::F2},
       "245900\r\n180000\r\n000000\r\n1\r\n1\r\n"},
      {"Up on -2", "120000\r\n-20000\r\n000000\r\n1\r\n1\r\n", {keys::Right, keys::Up, keys::F2},
       "120000\r\n-10000\r\n000000\r\n1\r\n1\r\n"},
      {"PgUp on -2:59", "-25900\r\n180000\r\n000000\r\n1\r\n1\r\n", {keys::PgUp, keys::F2},
       "-10000\r\n180000\r\n000000\r\n1\r\n1\r\n"},
      {"seconds dropped", "123456\r\n180000\r\n000000\r\n1\r\n1\r\n", {keys::F2},
       "123400\r\n180000\r\n000000\r\n1\r\n1\r\n"},
      {"typing 123 for Col converts 12", "", {'c', '1', '2', '3', '\r', keys::F2},
       "120000\r\n180000\r\n000000\r\n12\r\n1\r\n"},
      {"typing 7 for Row", "", {'R', '7', '\r', keys::F2},
       "120000\r\n180000\r\n000000\r\n1\r\n7\r\n"},
      {"bad entry beeps and asks again", "", {'C', 'x', '\r', '9', '9', '\r', keys::F2},
       "120000\r\n180000\r\n000000\r\n61\r\n1\r\n"},
      {"back to the defaults deletes the file", "130000\r\n180000\r\n000000\r\n1\r\n1\r\n",
       {keys::Down, keys::F2}, ""},
      {"coordinates back to 1 and 1 delete it", kDefaultsFile.substr(0, 24) + "5\r\n0\r\n",
       {'c', '1', '\r', 'r', '1', '\r', keys::F2}, ""},
  };
  for (const KeyCase& c : cases) {
    StationDir fresh;
    Console screen;
    ScriptedKeyboard keys;
    // The clock watches this case's own screen, which is how the message shown during the pause
    // can be checked after the run.
    WatchingClock pauses(screen);
    if (!c.fileBefore.empty()) fresh.Write("LISTBLD.VAL", c.fileBefore);
    for (const Key& k : c.keys) keys.Add(k);
    const dos::Drives drives = fresh.Drives();
    listbld::Devices dev{screen, keys, pauses, drives};
    listbld::RunListbld("LISTBLD", {"SETUP"}, dev);
    // No key may be left over: an earlier exit would leave F2 unread.
    EXPECT_TRUE(keys.Empty()) << c.what;
    // Must stop the test on failure, since the next line reads the first entry.
    ASSERT_EQ(pauses.shown.size(), 1u) << c.what;
    EXPECT_EQ(pauses.shown[0].substr(29, 20), "   SAVING SETUP     ") << c.what;
    if (c.fileAfter.empty()) {
      EXPECT_FALSE(fresh.Has("LISTBLD.VAL")) << c.what;
    } else {
      EXPECT_EQ(fresh.Read("LISTBLD.VAL"), c.fileAfter) << c.what;
    }
  }
}

TEST_F(SetupScreenTest, SelectionBoxMovesAndUnselectedTimesKeepTheirText) {
  // C's hour is the text 1A, which is no number. It is shown as it stands until the box reaches C.
  station.Write("LISTBLD.VAL", "120000\r\n1A30\r\n000000\r\n7\r\n12\r\n");
  Keys({keys::Up, keys::Right, keys::PgDn, keys::F2});
  EXPECT_EQ(Run({"SETUP"}), 0);
  // A screen is recorded before each key is read, so screens[0] shows the start and screens[1] the
  // effect of the first key.
  ASSERT_EQ(keyboard.screens.size(), 4u);
  EXPECT_EQ(keyboard.screens[0], SetupScreen("1200", "1A30", "0000", 1, " 7", "12"));
  EXPECT_EQ(keyboard.screens[1], SetupScreen("1300", "1A30", "0000", 1, " 7", "12"));
  // Selecting C turns its text into numbers. The hour 1A becomes 00 while the minutes 30 are kept,
  // and PgDn then gives 00:29.
  EXPECT_EQ(keyboard.screens[2], SetupScreen("1300", "0030", "0000", 2, " 7", "12"));
  EXPECT_EQ(keyboard.screens[3], SetupScreen("1300", "0029", "0000", 2, " 7", "12"));
  EXPECT_EQ(station.Read("LISTBLD.VAL"), "130000\r\n002900\r\n000000\r\n7\r\n12\r\n");
}

TEST_F(SetupScreenTest, CoordinateEntryShownInTheField) {
  // The Enter is the fourth key, so screens[3] shows the entry still being typed and screens[4]
  // the accepted value. Index 18 of a screen is row 19, the one with Col.
  Keys({'C', '4', '0', '\r', keys::F2});
  EXPECT_EQ(Run({"SETUP"}), 0);
  // At the Enter the typed text stands in the cleared field; afterwards the value.
  EXPECT_EQ(keyboard.screens[3][18], SetupScreen("", "", "", 1, "40", "")[18]);
  EXPECT_EQ(keyboard.screens[4], SetupScreen("1200", "1800", "0000", 1, "40", " 1"));
}

TEST_F(SetupScreenTest, InputEndingLeavesTheFileAlone) {
  station.Write("LISTBLD.VAL", "063000\r\n133000\r\n000000\r\n1\r\n1\r\n");
  // The keys run out in the middle of the Col entry. Up had already moved B to 07:30, but only in
  // memory.
  Keys({keys::Up, 'C', '5'});
  EXPECT_THROW(Run({"SETUP"}), InputEnded);
  EXPECT_EQ(station.Read("LISTBLD.VAL"), "063000\r\n133000\r\n000000\r\n1\r\n1\r\n");
  // No pause means that the saving step was not reached.
  EXPECT_TRUE(clock.pauses.empty());
}

}  // namespace
}  // namespace tb::testing
