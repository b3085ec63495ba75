/*
 * Runs the play-count query on the fake station with scripted keys, then checks the screen and the
 * bytes of cassette.rpt. QueryRun writes a file with three counts, and its Run types the password
 * before the test's own keys. The task goes on until it returns or the keys run out, and the
 * console then still shows the screen it was waiting at. So the place where a test's keys stop
 * decides which screen it looks at.
 */
#include "records/playcount_query.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/program_end.h"
#include "shell/main_menu.h"
#include "tests/records/records_fixture.h"

namespace tb {
namespace {

using namespace testing;

const std::string kPrompt = "Enter CS#...or type END to Quit: ? ";

struct QueryRun : TaskRun {
  // 1000 and 9999 are the lowest and highest cassette numbers, so both ends of the file hold a
  // count.
  QueryRun() { dir.Write("cassette.rpt", CountFile({{1234, 5}, {1000, 2}, {9999, 1}})); }
  // The password and the keys; true when the task came back to the main menu, false when it
  // was still waiting for a key.
  bool Run(const std::string& keys) {
    station.keyboard.Type("TAPE\r" + keys);
    try {
      PlayCountQuery(station.app);
    } catch (const InputEnded&) {
      return false;
    }
    return true;
  }
  // Columns 12 to 51: the 35 characters of the prompt and the start of an entry typed after it.
  std::string Row(int row) const { return station.console.RowText(row).substr(11, 40); }
};

// Gives text the width of Row; an empty text becomes 40 blanks, so an empty answer demands a blank
// row.
std::string Padded(const std::string& text) {
  std::string row = text;
  row.resize(40, ' ');
  return row;
}

TEST(PlayCountQuery, EntriesByTheirNumericValue) {
  struct Case {
    std::string entry;
    std::string answer;  // row 12 from column 12; empty: asked again
  };
  // &H4D2 is 4*256 + 13*16 + 2 = 1234. 999.9 and 9999.4 are refused though rounding would bring
  // them to 1000 and 9999: the range applies to the value as entered.
  const Case cases[] = {
      {"1234", "CS# 1234 has played 5 times."}, {"1234AB", "CS# 1234 has played 5 times."},
      {"12 34", "CS# 1234 has played 5 times."}, {"1234.5", "CS# 1234 has played 5 times."},
      {"&H4D2", "CS# 1234 has played 5 times."}, {"1000.4", "CS# 1000 has played 2 times."},
      {"9999", "CS# 9999 has played 1 times."}, {"4321", "CS# 4321 has played 0 times."},
      {"", ""}, {"12AB", ""}, {"999.9", ""}, {"10000", ""}, {"9999.4", ""}, {"ENDS", ""},
  };
  for (const Case& c : cases) {
    QueryRun t;
    EXPECT_FALSE(t.Run(c.entry + "\r")) << c.entry;
    EXPECT_EQ(t.Row(12), Padded(c.answer)) << c.entry;
    if (c.answer.empty()) {
      EXPECT_EQ(t.Row(10), Padded(kPrompt)) << c.entry;  // a fresh prompt, no message
    } else {
      EXPECT_EQ(CheckText(t.station.console, 10, 12, kPrompt + c.entry, 15, 1), "");
      EXPECT_EQ(CheckText(t.station.console, 12, 12, c.answer, 15, 1), "");
      EXPECT_EQ(CheckText(t.station.console, 14, 12, "Check another? (Y/N)", 15, 1), "");
    }
  }
}

TEST(PlayCountQuery, EndInAnyCaseLeavesForTheMainMenu) {
  for (const std::string entry : {"end", "End", "END"}) {
    QueryRun t;
    EXPECT_TRUE(t.Run(entry + "\r")) << entry;
    EXPECT_EQ(t.dir.Read("cassette.rpt"), CountFile({{1234, 5}, {1000, 2}, {9999, 1}}));
  }
}

TEST(PlayCountQuery, ReadingScreenAndMissingFile) {
  QueryRun t;
  std::filesystem::remove(t.dir.Path() / "cassette.rpt");
  // Set beforehand so that None afterwards shows the run changed it.
  t.station.app.trap = ErrorTrap::General;
  EXPECT_FALSE(t.Run(""));
  EXPECT_EQ(t.station.app.trap, ErrorTrap::None);
  EXPECT_EQ(t.dir.Read("cassette.rpt"), CountFile({}));
  EXPECT_EQ(CheckText(t.station.console, 10, 12, kPrompt, 15, 1), "");

}

TEST(PlayCountQuery, DamagedFileStopsInTheErrorWindow) {
  QueryRun t;
  // Each line of an all-zero file is 5 bytes, so this drops exactly one.
  const std::string lines = CountFile({}).substr(5);  // 8,999 lines
  t.dir.Write("cassette.rpt", lines);
  const std::string row11 = t.FromMainMenu(6, PlayCountQuery, "CTAPE\r");
  EXPECT_NE(row11.find("cassette.rpt is damaged: 8999 lines, not 9000!"), std::string::npos)
      << row11;
  EXPECT_EQ(t.dir.Read("cassette.rpt"), lines);
}

TEST(PlayCountQuery, ResetChangesOnlyThatCassettesLine) {
  QueryRun t;
  std::string before = t.dir.Read("cassette.rpt");
  // Y asks again; at the reset offer other keys are ignored and c resets.
  EXPECT_FALSE(t.Run("1000\rxY1234\rNxYc1234\r"));
  // The second 1234 is asked after the reset, so its 0 is the new count.
  EXPECT_EQ(t.Row(12), Padded("CS# 1234 has played 0 times."));
  std::string after = t.dir.Read("cassette.rpt");
  EXPECT_EQ(after, CountFile({{1000, 2}, {9999, 1}}));
  // Line 235 is cassette 1234's: every other line is as it was.
  std::size_t at = 234 * 5;
  // Cassette 1000 is on the first line, so 234 lines of 5 bytes come before 1234: offset 1170.
  // This needs one-digit counts throughout.
  EXPECT_EQ(before.substr(at, 5), " 5 \r\n");
  EXPECT_EQ(after.substr(at, 5), " 0 \r\n");
  EXPECT_EQ(before.substr(0, at) + before.substr(at + 5), after.substr(0, at) + after.substr(at + 5));
}

TEST(PlayCountQuery, ResetOfferAndEnter) {
  QueryRun offer;
  EXPECT_FALSE(offer.Run("1234\rN"));
  EXPECT_EQ(CheckText(offer.station.console, 16, 10,
                      "If you wish to reset the number of plays for this cassette,", 15, 1), "");
  EXPECT_EQ(CheckText(offer.station.console, 17, 10,
                      "press C ...or press ENTER to return to the Main Menu.", 15, 1), "");

  QueryRun enter;
  EXPECT_TRUE(enter.Run("1234\rN\r"));
  EXPECT_EQ(enter.dir.Read("cassette.rpt"), CountFile({{1234, 5}, {1000, 2}, {9999, 1}}));

  QueryRun saving;
  // False because the task waits for another key after the reset; the file is already saved by
  // then.
  EXPECT_FALSE(saving.Run("1234\rNC"));
  EXPECT_EQ(saving.dir.Read("cassette.rpt"), CountFile({{1000, 2}, {9999, 1}}));
}

}  // namespace
}  // namespace tb
