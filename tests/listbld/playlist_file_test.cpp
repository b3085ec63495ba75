// Playlist files byte for byte.
#include "tests/listbld/listbld_fixture.h"

namespace tb::testing {
namespace {

class PlaylistFileTest : public ListbldTest {};

TEST_F(PlaylistFileTest, MorningNewsLineGivesThreeRecords) {
  const std::string line = "100000 MORNING NEWS     003000 100005 1234 5678";
  // Columns matter here: time in 1-6, title in 8-23, duration in 25-30, first cart's time in
  // 32-37, carts from 39. The length check catches a blank lost while editing the literal, and (47
  // - 37) div 5 gives the two carts.
  ASSERT_EQ(line.size(), 47u);
  station.Write("EXT-MON.DAT", line + "\r\n");
  EXPECT_EQ(Run(), 0);
  // Columns 32-37 belong to the first cart alone. Later carts on the line get no time.
  EXPECT_EQ(station.Read("A-MON.LST"),
            Event(1, Time(0x10, 0, 0), "MORNING NEWS    ", Time(0, 0x30, 0)) +
                Cart(2, Time(0x10, 0, 0x05), "1234") + Cart(3, kNoTime, "5678"));
}

TEST_F(PlaylistFileTest, UntimedBlankDurationAndEmptyLines) {
  // Blank columns and missing columns differ. LIVE SHOW has blanks where time and duration stand
  // and gets no time for either, while the empty line has no columns at all, gets zeros for both
  // and still takes record number 3.
  station.Write("EXT-MON.DAT", CrLf({
                                   "100000 MORNING NEWS     003000",
                                   "       LIVE SHOW               ",
                                   "",
                                   "  5959 WEATHER          1 2 3",
                                   "113000 SPORT            000100        1000",
                               }));
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(station.Read("A-MON.LST"),
            Event(1, Time(0x10, 0, 0), "MORNING NEWS    ", Time(0, 0x30, 0)) +
                Event(2, kNoTime, "LIVE SHOW       ", kNoTime) +
                Event(3, Time(0, 0, 0), std::string(16, ' '), Time(0, 0, 0)) +
                // A blank before a digit is allowed, one after it or a blank pair is 0; a pair
                // cut by the line's end keeps the digit it has.
                Event(4, Time(0, 0x59, 0x59), "WEATHER         ", Time(0, 0, 0x03)) +
                // Columns 32-37 blank: the first cart has no time.
                Event(5, Time(0x11, 0x30, 0), "SPORT           ", Time(0, 0x01, 0)) +
                Cart(6, kNoTime, "1000"));
}

TEST_F(PlaylistFileTest, RecordNumbersPastNinetyNine) {
  std::vector<std::string> carts;
  for (int i = 0; i < 18; ++i) carts.push_back(std::to_string(1000 + i));
  const std::string full = ExtLine("      ", "PROMOS", "000100", carts);
  ASSERT_EQ(full.size(), 127u);
  // Six untimed lines of 19 records each stay in list A, since no timed line comes that could open
  // another, and give 114 records.
  station.Write("EXT-MON.DAT", CrLf(std::vector<std::string>(6, full)));
  EXPECT_EQ(Run(), 0);
  std::string expected;
  int n = 0;
  for (int line = 0; line < 6; ++line) {
    expected += Event(++n, kNoTime, "PROMOS          ", Time(0, 1, 0));
    for (const std::string& id : carts) expected += Cart(++n, kNoTime, id);
  }
  ASSERT_EQ(n, 114);
  const std::string file = station.Read("A-MON.LST");
  EXPECT_EQ(file, expected);
  // Record 100 starts at byte 99 * 64. Its number stands left-aligned in eight characters after a
  // zero byte, so a third digit takes the place of a blank and moves nothing.
  EXPECT_EQ(file.substr(99 * 64, 9), std::string(1, '\0') + "100     ");
}

TEST_F(PlaylistFileTest, OnlyTheFirst128CharactersMakeRecords) {
  // 25 carts make a line of 37 + 25 * 5 = 162 characters, so the last seven carts must be missing
  // from the list.
  std::vector<std::string> carts;
  for (int i = 0; i < 25; ++i) carts.push_back(std::to_string(2000 + i));
  station.Write("EXT-MON.DAT", ExtLine("080000", "LONG", "000100", carts) + "\r\n");
  EXPECT_EQ(Run(), 0);
  // (128 - 37) div 5 = 18 carts; the 19th field would start at column 129.
  std::string expected = Event(1, Time(0x08, 0, 0), "LONG            ", Time(0, 1, 0)) +
                         Cart(2, Time(0x08, 0, 0), "2000");
  // The first cart is added above because it alone carries a time. Cart i has record number i + 2,
  // after the event and counting from 1.
  for (int i = 1; i < 18; ++i) expected += Cart(i + 2, kNoTime, std::to_string(2000 + i));
  EXPECT_EQ(station.Read("A-MON.LST"), expected);
}

TEST_F(PlaylistFileTest, SixCharacterHouseIdsGiveTheirColumns41To44) {
  // Column 45 is the first blank one, so the width is 6. The record has room for four characters,
  // and the last four of each ID are kept: ABCDEF gives CDEF.
  station.Write("EXT-MON.DAT", "090000 FILM             013000 090000 ABCDEF WXYZ12\r\n");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(station.Read("A-MON.LST"),
            Event(1, Time(0x09, 0, 0), "FILM            ", Time(0x01, 0x30, 0)) +
                Cart(2, Time(0x09, 0, 0), "CDEF") + Cart(3, kNoTime, "YZ12"));
}

TEST_F(PlaylistFileTest, ShortTitleAndNarrowCartFieldsFilledWithBlanks) {
  // Column 41 blank everywhere: two-character fields, the first at columns 37-38.
  station.Write("EXT-MON.DAT", "1000\r\n110000 X                000100 110000 12 34\r\n");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(station.Read("A-MON.LST"),
            Event(1, Time(0x10, 0, 0), std::string(16, ' '), Time(0, 0, 0)) +
                Event(2, Time(0x11, 0, 0), "X               ", Time(0, 1, 0)) +
                Cart(3, Time(0x11, 0, 0), "0   ") + Cart(4, kNoTime, "2   "));
}

}  // namespace
}  // namespace tb::testing
