// Whole LISTBLD runs: lists written and removed, refusals, help, setup file errors.
#include "tests/listbld/listbld_fixture.h"

namespace tb::testing {
namespace {

const std::string kBlankRow(80, ' ');

// With no LISTBLD.VAL the start times are 12:00, 18:00 and 00:00, so the three lines land in A, B
// and C, and D stays closed because no line lies past midnight. Each line gives one event record
// plus one per cart, which makes 3, 2 and 1 records. The tests below count on these numbers, so a
// change to threeLists changes their expected sizes and progress texts too.
class ListbldRunTest : public ListbldTest {
 protected:
  // A morning line, a noon line that opens B and an evening line that opens C.
  const std::vector<std::string> threeLists{
      ExtLine("090000", "MORNING", "003000", {"1001", "1002"}),
      ExtLine("120000", "NOON", "003000", {"1003"}),
      ExtLine("183000", "EVENING", "003000", {}),
  };
  // Takes one letter per file, all for MON. The content "old" lets a test tell an untouched file
  // from one that was written again.
  void WriteOldLists(const std::string& letters) {
    for (char letter : letters) station.Write(std::string(1, letter) + "-MON.LST", "old");
  }
  std::vector<std::string> Files() const { return station.Files(); }
};

TEST_F(ListbldRunTest, ListsWrittenAndLaterOnesRemovedUpToAGap) {
  station.Write("EXT-MON.DAT", CrLf(threeLists));
  WriteOldLists("ABCDF");  // E missing: the removal stops there
  EXPECT_EQ(Run(), 0);
  // A record is 64 bytes. The morning line has one event and two carts, hence 3 records.
  EXPECT_EQ(station.Read("A-MON.LST").size(), 3u * 64);
  EXPECT_EQ(station.Read("B-MON.LST").size(), 2u * 64);
  EXPECT_EQ(station.Read("C-MON.LST").size(), 1u * 64);
  EXPECT_FALSE(station.Has("D-MON.LST"));
  // D is the first letter past the new lists and is removed. The search for the next one, E, finds
  // nothing and ends there, so F keeps its old content.
  EXPECT_EQ(station.Read("F-MON.LST"), "old");
}

TEST_F(ListbldRunTest, TwoListsKeepALaterListBehindAGap) {
  station.Write("EXT-MON.DAT", CrLf({threeLists[0], threeLists[1]}));
  // Only A and B are built here. The first letter after them, C, is already missing, so the
  // removal ends before it reaches D.
  WriteOldLists("ABD");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(station.Read("B-MON.LST").size(), 2u * 64);
  EXPECT_FALSE(station.Has("C-MON.LST"));
  EXPECT_EQ(station.Read("D-MON.LST"), "old");
}

TEST_F(ListbldRunTest, EmptyExtractGivesEmptyListAAndRemovesTheRest) {
  // An extract that exists but holds no bytes is a valid log, unlike a missing one, which is
  // refused.
  station.Write("EXT-MON.DAT", "");
  WriteOldLists("ABCD");
  station.Write("B-TUE.LST", "other day");
  EXPECT_EQ(Run(), 0);
  // B, C and D of MON are gone, while the TUE list stays because the removal touches one day's
  // files. The extract itself is kept.
  EXPECT_EQ(Files(), (std::vector<std::string>{"A-MON.LST", "B-TUE.LST", "EXT-MON.DAT"}));
  EXPECT_EQ(station.Read("A-MON.LST"), "");
}

TEST_F(ListbldRunTest, CaretInColumn7OfTheFileStartsAList) {
  std::vector<std::string> lines = {ExtLine("090000", "ONE", "000100", {}),
                                    ExtLine("093000", "TWO", "000100", {})};
  // Index 6 is column 7, the blank between time and title. Both lines are earlier than 12:00, so
  // only the caret can open list B.
  lines[1][6] = '^';
  station.Write("EXT-MON.DAT", CrLf(lines));
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(station.Read("A-MON.LST"), Event(1, Time(0x09, 0, 0), "ONE             ", Time(0, 1, 0)));
  // Record numbers start again at 1 in each list. The hex arguments spell the decimal digits: 0x30
  // stands for minute 30.
  EXPECT_EQ(station.Read("B-MON.LST"),
            Event(1, Time(0x09, 0x30, 0), "TWO             ", Time(0, 1, 0)));
}

TEST_F(ListbldRunTest, ProgressTextsAtTheirOffsetsThenBlanked) {
  // The five lines are the start times of B, C and D, then column 5 and row 3 for the progress
  // text.
  station.Write("LISTBLD.VAL", "120000\r\n180000\r\n000000\r\n5\r\n3\r\n");
  station.Write("EXT-MON.DAT", CrLf(threeLists));
  // This has to name the same row as the last line of LISTBLD.VAL, or the texts would be looked
  // for in the wrong place.
  flushed.row = 3;
  EXPECT_EQ(Run(), 0);
  // Builds a full 80-column row with the text at column 5: 4 blanks, the text, then 76 minus its
  // length. The 20 characters of "Writing A     Events" are followed by 56 blanks. A text over 76
  // characters would make the unsigned difference wrap.
  auto at5 = [](const std::string& text) {
    return "    " + text + std::string(76 - text.size(), ' ');
  };
  // List A first appears without a number, the later lists with 0. Each then shows its final
  // count, which is the number of records (3, 2, 1) although the text says Events. The row is
  // blanked once, after the last list.
  EXPECT_EQ(flushed.shown, (std::vector<std::string>{
                               at5("Writing A     Events"),
                               at5("Writing A   3 Events"),
                               at5("Writing B   0 Events"),
                               at5("Writing B   2 Events"),
                               at5("Writing C   0 Events"),
                               at5("Writing C   1 Events"),
                               kBlankRow,
                           }));
  EXPECT_TRUE(console.CursorVisible());
}

TEST_F(ListbldRunTest, CoordinateZeroWritesNothing) {
  // Column 0 with a valid row 3 is enough to turn the output off. The lists are still built.
  station.Write("LISTBLD.VAL", "120000\r\n180000\r\n000000\r\n0\r\n3\r\n");
  station.Write("EXT-MON.DAT", CrLf(threeLists));
  console.WriteAt(1, 1, "what tbutil left");
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(station.Has("C-MON.LST"));
  for (int row = 2; row <= kRows; ++row) EXPECT_EQ(Row(row), kBlankRow) << row;
  // Text from before the run survives, so a run without output neither clears the screen nor
  // blanks a row.
  EXPECT_EQ(Row(1).substr(0, 16), "what tbutil left");
}

TEST_F(ListbldRunTest, RefusalsLeaveTheOldListsAndShowOneLine) {
  // Each case stops the run for a different reason. The House ID case fills columns 39 to 47
  // without a blank, so no width can be found. The oversize case is one byte past 1024 * 1024.
  const struct {
    std::string what;
    std::string dayArg;
    std::string extract;  // "" = no EXT-MON.DAT
    std::string message;
  } cases[] = {
      {"no day name", "", "x\r\n", "Day of week not specified on DOS command line."},
      {"no extract", "MON", "", "No MON log file found."},
      {"house-ID width unknown", "MON", std::string(38, ' ') + "123456789\r\n",
       "Cannot determine House ID length."},
      {"unsafe day name", "../X", "x\r\n", "Day name ../X cannot name a file (no /, \\ or . allowed)."},
      {"dot in the day name", "M.N", "x\r\n", "Day name M.N cannot name a file (no /, \\ or . allowed)."},
      {"oversize extract", "MON", std::string(1024 * 1024 + 1, 'x'),
       "EXT-MON.DAT is over 1 MB, too large for a day's log."},
  };
  for (const auto& c : cases) {
    // Every case gets its own folder, screen and keyboard, so files, text and bell counts of one
    // case cannot reach the next.
    StationDir fresh;
    Console screen;
    ScriptedKeyboard keys;
    if (!c.extract.empty()) fresh.Write("EXT-MON.DAT", c.extract);
    // A-.LST is the name list A would get from an empty day name, so the first case would notice a
    // list written without a day.
    for (const std::string name : {"A-MON.LST", "B-MON.LST", "A-.LST"}) fresh.Write(name, "old");
    const auto before = fresh.Files();
    const dos::Drives drives = fresh.Drives();
    listbld::Devices dev{screen, keys, clock, drives};
    listbld::RunListbld("LISTBLD", {c.dayArg}, dev);
    // The same set of names before and after shows that nothing was created or removed. The reads
    // below show that the content was not replaced either.
    EXPECT_EQ(fresh.Files(), before) << c.what;
    EXPECT_EQ(fresh.Read("A-MON.LST"), "old") << c.what;
    EXPECT_EQ(fresh.Read("A-.LST"), "old") << c.what;
    const std::string line = c.message + "  Program aborted.";
    EXPECT_EQ(screen.RowText(1), line + std::string(80 - line.size(), ' ')) << c.what;
    EXPECT_EQ(screen.BellCount(), 1) << c.what;
    for (int row = 2; row <= kRows; ++row) EXPECT_EQ(screen.RowText(row), kBlankRow) << c.what;
  }
}

TEST_F(ListbldRunTest, MoreThan26ListsRefused) {
  std::vector<std::string> lines;
  // A caret in column 7 of all 27 lines asks for more lists than the letters A to Z can name.
  for (int i = 0; i < 27; ++i) lines.push_back("090000^EVENT");
  station.Write("EXT-MON.DAT", CrLf(lines));
  EXPECT_EQ(Run(), 0);
  // No list exists afterwards, so the number of lists is checked before the first one is written.
  EXPECT_EQ(Files(), std::vector<std::string>{"EXT-MON.DAT"});
  EXPECT_EQ(Row(1).substr(0, 60), "EXT-MON.DAT starts more than 26 playlists.  Program aborted.");
}

TEST_F(ListbldRunTest, LongExtractKeepsEveryLine) {
  // Far more lines and records than the old store held, all in list A.
  std::vector<std::string> lines;
  // 18 carts make a line of 37 + 18 * 5 = 127 characters, just inside the 128 that are used for
  // records. Each filler line therefore gives 19 records.
  std::vector<std::string> carts(18, "1234");
  lines.push_back(ExtLine("100000", "FIRST", "000100", {}));
  for (int i = 0; i < 400; ++i) lines.push_back(ExtLine("      ", "FILLER", "000100", carts));
  // 337 characters: cut to 255 when read, to 128 for its records.
  lines.push_back(ExtLine("      ", "LONG", "000100", std::vector<std::string>(60, "2000")));
  station.Write("EXT-MON.DAT", CrLf(lines));
  // No log hour reaches 99, and the lines after the first are untimed, so neither a start time nor
  // the 200-record limit can open list B.
  station.Write("LISTBLD.VAL", "990000\r\n990000\r\n990000\r\n1\r\n1\r\n");
  EXPECT_EQ(Run(), 0);
  const std::string a = station.Read("A-MON.LST");
  ASSERT_EQ(a.size() % 64, 0u);
  // One record for FIRST, 400 * 19 = 7600 for the fillers, then one event and 18 carts for LONG:
  // 7620 in all.
  EXPECT_EQ(a.size() / 64, 1u + 400 * 19 + 1 + 18);
  // The zero byte is built apart from the digits because "\0" directly before 7620 in one literal
  // would be read as the octal escape \076.
  EXPECT_EQ(a.substr(a.size() - 64, 9), std::string(1, '\0') + "7620    ");
}

TEST_F(ListbldRunTest, HelpScreenWithoutReadingTheSetupFile) {
  // The 12A would end the run with error 106 if the file were read, so the return value 0 shows
  // that help comes first.
  station.Write("LISTBLD.VAL", "120000\r\n180000\r\n000000\r\n12A\r\n1\r\n");
  keyboard.Add('x');
  keyboard.Add('\x1B');
  EXPECT_EQ(Run({}), 0);
  // A screen is recorded for each key asked for. The x does nothing, so a second key is read, and
  // Esc ends the help.
  ASSERT_EQ(keyboard.screens.size(), 2u);
  const std::vector<std::string>& shown = keyboard.screens[0];
  const std::vector<std::pair<int, std::string>> expected{
      {5, std::string(30, ' ') + "LISTBLD PROGRAM"},
      {7, std::string(14, ' ') + "LISTBLD creates TAPEBANK playlists, using data"},
      {8, std::string(14, ' ') + "from a special ASCII file named EXT-XXX.DAT."},
      {9, std::string(14, ' ') + "This file contains ONLY playlist-relevant data,"},
      {10, std::string(14, ' ') + "extracted from regular TV log file LOG-XXX.DAT"},
      {12, std::string(14, ' ') + "Type LISTBLD XXX to create lists from file"},
      {13, std::string(14, ' ') + "EXT-XXX.DAT.  For example, LISTBLD MON will"},
      {14, std::string(14, ' ') + "generate playlists A-MON.LST, B-MON.LST, etc."},
      {16, std::string(14, ' ') + "Type LISTBLD SETUP to specify start times for the"},
      {17, std::string(14, ' ') + "individual playlists, and screen coordinates to"},
      {18, std::string(14, ' ') + "use during the program run."},
      {22, std::string(34, ' ') + "Press <Esc>"},
  };
  std::vector<std::string> want(kRows, kBlankRow);
  // The table uses screen rows counted from 1, the vector counts from 0. Rows not in the table
  // must be blank.
  for (const auto& [row, text] : expected) want[row - 1] = text + std::string(80 - text.size(), ' ');
  EXPECT_EQ(shown, want);
  EXPECT_EQ(Row(1), kBlankRow) << "cleared, and no blanking written";
  EXPECT_TRUE(console.CursorVisible());
}

TEST_F(ListbldRunTest, NumberThatDoesNotConvertEndsWithRuntimeError106) {
  station.Write("LISTBLD.VAL", "120000\r\n180000\r\n000000\r\n12A\r\n1\r\n");
  station.Write("EXT-MON.DAT", CrLf(threeLists));
  EXPECT_EQ(Run(), 106);
  EXPECT_EQ(Row(1).substr(0, 31), "Runtime error 106 at 0000:0000.");
  EXPECT_FALSE(station.Has("A-MON.LST"));
}

TEST_F(ListbldRunTest, ProgramNameFromTheStartingPathNamesTheSetupFile) {
  station.Write("TBLIST.VAL", "120000\r\n180000\r\n000000\r\n0\r\n0\r\n");
  station.Write("EXT-MON.DAT", CrLf(threeLists));
  const dos::Drives drives = station.Drives();
  listbld::Devices dev{console, keyboard, clock, drives};
  // Folder and .EXE are dropped from the path, leaving TBLIST and so TBLIST.VAL. The day name in
  // small letters still finds EXT-MON.DAT.
  listbld::RunListbld("/opt/tb/bin/TBLIST.EXE", {"mon"}, dev);
  EXPECT_TRUE(station.Has("C-MON.LST"));
  // Had TBLIST.VAL not been used, the default coordinates 1 and 1 would have put progress texts on
  // the screen.
  EXPECT_EQ(flushed.shown, std::vector<std::string>{kBlankRow}) << "coordinates 0: no output";
}

}  // namespace
}  // namespace tb::testing
