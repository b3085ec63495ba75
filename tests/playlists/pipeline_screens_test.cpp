/*
 * Runs the daily job's menus on a fake station and checks what they draw, where each key leads and
 * that nothing is touched before a day is confirmed. Most tests give few keys or none: the task
 * then stops with "input ended", and the console still holds the last window for checking. Texts
 * are compared by row, column and colours. The key table at the end runs whole sequences of keys
 * and compares the files, scripts and printer with their state before the task.
 */
#include <gtest/gtest.h>

#include "playlists/make_playlists.h"
#include "tests/playlists/playlists_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/test_keys.h"

namespace tb::testing {
namespace {

struct Text {
  int row, col;
  std::string text;
  int fg, bg;
};

// Each text is checked on its own, so one wrong place does not hide the others.
void ExpectTexts(const Console& console, const std::vector<Text>& texts) {
  for (const Text& t : texts) EXPECT_EQ(CheckText(console, t.row, t.col, t.text, t.fg, t.bg), "");
}

// What the day menu shows in both modes; the lines that differ are checked by each test.
const std::vector<Text> kDayMenu{
    {9, 38, "-MONDAY", 0, 3},     {10, 38, "-TUESDAY", 0, 3}, {11, 38, "-WEDNESDAY", 0, 3},
    {12, 38, "-THURSDAY", 0, 3},  {13, 38, "-FRIDAY", 0, 3},  {14, 38, "-SATURDAY", 0, 3},
    {15, 38, "-SUNDAY", 0, 3},    {16, 38, "-Main Menu", 4, 3},
};

TEST(PipelineScreens, DayMenuWithPullLists) {
  PipelineStation p;
  EXPECT_EQ(Ending([&] { MakePlaylists(p.station.app); }), "input ended");
  const Console& console = p.station.console;
  ExpectTexts(console, kDayMenu);
  ExpectTexts(console, {{19, 21, "Insert TapeBank disk ", 4, 3}, {19, 42, "BEFORE", 20, 3},
                        {19, 48, " selecting!!", 4, 3}});
  EXPECT_NE(console.RowText(7).find("Make new Playlists for..."), std::string::npos);
  // In this mode the disk notice stands on row 19. Row 18 belongs to the menu without pull lists,
  // where the notice moves up to make room for the warning.
  EXPECT_EQ(console.RowText(18).find("Insert"), std::string::npos);
}

TEST(PipelineScreens, DayMenuWithoutPullListsAnnouncesIt) {
  PipelineStation p;
  EXPECT_EQ(Ending([&] { MakePlaylistsNoPull(p.station.app); }), "input ended");
  const Console& console = p.station.console;
  ExpectTexts(console, kDayMenu);
  ExpectTexts(console, {{18, 21, "Insert TapeBank disk ", 4, 3}, {18, 42, "BEFORE", 20, 3},
                        {18, 48, " selecting!!", 4, 3},
                        {19, 20, "**** No Pull-lists will be printed!! ****", 14, 4}});
}

TEST(PipelineScreens, ConfirmationBeepsAndAsks) {
  PipelineStation p;
  // The keyboard holds the day's letter and no answer, so the task stops at the question with the
  // window still up.
  p.station.keyboard.Type("C");  // Wednesday
  EXPECT_EQ(Ending([&] { MakePlaylists(p.station.app); }), "input ended");
  ExpectTexts(p.station.console, {{11, 25, "Make Playlists for WEDNESDAY...", 15, 4},
                                  {13, 31, "Are you sure? (Y/N)", 14, 4}});
  EXPECT_EQ(p.station.speaker.bells, 1);
}

TEST(PipelineScreens, PrinterProblemDialog) {
  PipelineStation p;
  p.station.printer.status = 0x90;
  EXPECT_EQ(Ending([&] { MakePlaylists(p.station.app); }), "input ended");
  EXPECT_EQ(p.station.speaker.plays, 1);  // the alarm
  const Console& console = p.station.console;
  // One line of the window is split into several entries wherever its colours change, since an
  // entry has one pair of colours. The columns follow from the lengths: " Exit " starts at 12 and
  // is six long, so the next text starts at 18.
  ExpectTexts(console, {
      {6, 12, "You have two choices:", 15, 4},
      {8, 12, " Exit ", 15, 3},
      {8, 18, " - terminates this program, allowing you to correct", 15, 4},
      {9, 21, "the printer problem and then restart.", 15, 4},
      {11, 12, " Continue ", 15, 3},
      {11, 22, " - lets you to proceed with the log upload from", 15, 4},
      {12, 21, "Traffic and make the Playlists.", 15, 4},
      {15, 33, "Selecting ", 14, 6},
      {15, 43, " Continue ", 15, 3},
      {15, 53, " will result in", 14, 6},
      {16, 33, "normal Playlist creation but there", 14, 6},
      {17, 33, "will be ", 14, 6},
      {17, 41, "NO PULL LISTS ", 30, 6},
      {17, 55, "printed!", 14, 6},
      {19, 33, "Please select ", 14, 6},
      {19, 47, " Continue ", 15, 3},
      {19, 57, " only if the", 14, 6},
      {20, 33, "problem can't be quickly corrected.", 14, 6},
  });
  EXPECT_NE(console.RowText(4).find(" THERE'S A PROBLEM WITH THE PRINTER! "), std::string::npos);
  EXPECT_NE(console.RowText(14).find(" WARNING! "), std::string::npos);
}

// Keys through the menus: where the task ends, and that nothing was touched before a day was
// confirmed.
struct KeyCase {
  const char* name;
  std::uint8_t printerStatus;
  std::vector<Key> keys;
  std::string ending;
  // True where a day is confirmed: the backup script must then be the first to run. False means
  // that no script ran, no file changed and the printer was not opened.
  bool touchesFiles;
  // Left out, no text is checked and the ending alone decides.
  std::vector<Text> screen = {};
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class MenuKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MenuKeys, LeadWhereTheOperatorChose) {
  const KeyCase& c = GetParam();
  PipelineStation p;
  p.LayEarlierFiles();
  p.FeedLog();
  // Taken after the earlier files are laid and the log is fed, so that any later difference is the
  // task's doing.
  DirState start = p.State();
  p.station.printer.status = c.printerStatus;
  for (const Key& k : c.keys) p.station.keyboard.Add(k);
  EXPECT_EQ(Ending([&] { MakePlaylists(p.station.app); }), c.ending);
  ExpectTexts(p.station.console, c.screen);
  if (!c.touchesFiles) {
    EXPECT_TRUE(p.scriptsRun.empty());
    EXPECT_EQ(p.State(), start);
    EXPECT_EQ(p.station.printer.opens, 0);
  } else {
    // Stops here when no script ran, because front() on an empty vector is undefined.
    ASSERT_FALSE(p.scriptsRun.empty());
    EXPECT_EQ(p.scriptsRun.front(), "tb1.bat");
  }
}

const std::uint8_t kReady = kPrinterReady;
const std::uint8_t kOffLine = 0x50;
// Only the menu without pull lists shows this line, so finding it proves which mode the task is
// in.
const Text kNoPullLine{19, 20, "**** No Pull-lists will be printed!! ****", 14, 4};

// Keys are read by the window that is up: C is Continue in the printer window but Wednesday in the
// day menu. After A and N the input runs out, and "-FRIDAY" on row 13 proves that the day menu was
// drawn again, since the question stood on that row. For C, A, n the warning line must be there
// too: saying no must not bring the pull lists back.
const KeyCase kKeyCases[] = {
    {"MainMenuItem", kReady, {'Q'}, "main menu", false},
    {"EscDrawsTheDayMenuAgain", kReady, {keys::Esc, 'q'}, "main menu", false},
    {"NoGoesBackToTheDayMenu", kReady, {'A', 'N'}, "input ended", false,
     {{13, 38, "-FRIDAY", 0, 3}}},
    {"OtherKeysAreIgnoredAndLowerCaseCounts", kReady, {'A', 'x', '1', 'y'}, "program end 0", true},
    {"PrinterProblemExit", kOffLine, {'E'}, "program end 0", false},
    {"PrinterProblemEscShowsTheMenuAgain", kOffLine, {keys::Esc, 'e'}, "program end 0", false},
    {"PrinterProblemContinueHasNoPullLists", kOffLine, {'C', 'Q'}, "main menu", false,
     {kNoPullLine}},
    {"NoReturnsToTheSameModesMenu", kOffLine, {'C', 'A', 'n'}, "input ended", false,
     {kNoPullLine, {13, 38, "-FRIDAY", 0, 3}}},
};

INSTANTIATE_TEST_SUITE_P(Pipeline, MenuKeys, ::testing::ValuesIn(kKeyCases),
                         testing::CaseName());

}  // namespace
}  // namespace tb::testing
