// Whole printed output of PICKPRT runs over hand-made playlist files.
#include <random>

#include "pickprt/read_list.h"
#include "tests/pickprt/pickprt_fixture.h"

namespace tb::testing {
namespace {

// Writes playlist files into the station directory, runs PICKPRT over them and compares what
// reached the printer byte for byte. Each expected page has a heading, the carts sorted for
// pulling and the same carts in play order. The character before a cart tells which neighbouring
// list also has it: plus for the next, minus for the previous, this one for both. Later tests
// cover the progress line, damaged files and a failing printer. It is a separate string because
// digits written straight after \xF1 in one literal would be read as part of the escape.
const std::string kPlusMinus = "\xF1";

using PullListsTest = PickprtTest;

// Five cart records give three carts, because blanks are dropped before ids are compared. Play
// order keeps the first appearance of each: 1200, 0999, 1100.
TEST_F(PullListsTest, OneListHasStartToEndNoMarksAndNoPrefixKey) {
  // 1200 three times (once with its blanks elsewhere), events in between, never printed.
  station.Write("A-MON.LST", EventAt(0x06, 0x00) + Cart("1200") + Cart("0999") +
                                 EventAt(0x06, 0x30) + Cart("1100") + Cart(" 12 00") + Cart("1200"));
  Run();
  EXPECT_EQ(printer.output, Page("KVMZ TapeBank Pull List A-MON.  From Start to End.  3 Carts.",
                                 {" 0999", " 1100", " 1200"}, {" 1200", " 0999", " 1100"}, false));
}

// A list ends where the next one starts, so the time of B's first record, 12:30, closes A's
// heading and opens B's. The marks take no part in sorting: -1002 still comes before 2001.
TEST_F(PullListsTest, TwoListsShareTheStartTextAndMarkTheirCommonCarts) {
  station.Write("A-MON.LST", EventAt(0x06, 0x00) + Carts({"1001", "1002", "1003"}));
  station.Write("B-MON.LST", EventAt(0x12, 0x30) + Carts({"2001", "1002"}));
  Run();
  EXPECT_EQ(printer.output,
            Page("KVMZ TapeBank Pull List A-MON.  From Start to 1230.  3 Carts.",
                 {" 1001", "+1002", " 1003"}, {" 1001", "+1002", " 1003"}, true) +
                Page("KVMZ TapeBank Pull List B-MON.  From 1230 to End.  2 Carts.",
                     {"-1002", " 2001"}, {" 2001", "-1002"}, true));
}

TEST_F(PullListsTest, ThreeListsMarkACartInAllOfThemWithPlusMinusInTheMiddle) {
  station.Write("A-MON.LST", EventAt(0x06, 0x00) + Carts({"1000", "2000"}));
  station.Write("B-MON.LST", EventAt(0x18, 0x00) + Carts({"3000", "2000"}));
  // A cart record first: its time gives the start text and it is a cart of the list too.
  station.Write("C-MON.LST", CartAt("2000", 0x23, 0x59) + Cart("4000"));
  Run();
  EXPECT_EQ(printer.output,
            Page("KVMZ TapeBank Pull List A-MON.  From Start to 1800.  2 Carts.",
                 {" 1000", "+2000"}, {" 1000", "+2000"}, true) +
                Page("KVMZ TapeBank Pull List B-MON.  From 1800 to 2359.  2 Carts.",
                     {kPlusMinus + "2000", " 3000"}, {" 3000", kPlusMinus + "2000"}, true) +
                Page("KVMZ TapeBank Pull List C-MON.  From 2359 to End.  2 Carts.",
                     {"-2000", " 4000"}, {"-2000", " 4000"}, true));
}

// Only adjacent lists count. Cart 1111 is in A, B and C: A marks it plus, B marks it with both,
// and C marks it minus because D lacks it. The times go from 1445 to 0005, so a start past
// midnight is taken as it stands.
TEST_F(PullListsTest, FourListsMarkEachAgainstBothNeighbours) {
  station.Write("A-MON.LST", EventAt(0x06, 0x00) + Carts({"1111"}));
  station.Write("B-MON.LST", EventAt(0x10, 0x00) + Carts({"1111", "2222"}));
  station.Write("C-MON.LST", EventAt(0x14, 0x45) + Carts({"3333", "2222", "1111"}));
  station.Write("D-MON.LST", EventAt(0x00, 0x05) + Carts({"4444", "3333", "2222"}));
  Run();
  EXPECT_EQ(printer.output,
            Page("KVMZ TapeBank Pull List A-MON.  From Start to 1000.  1 Carts.", {"+1111"},
                 {"+1111"}, true) +
                Page("KVMZ TapeBank Pull List B-MON.  From 1000 to 1445.  2 Carts.",
                     {kPlusMinus + "1111", "+2222"}, {kPlusMinus + "1111", "+2222"}, true) +
                Page("KVMZ TapeBank Pull List C-MON.  From 1445 to 0005.  3 Carts.",
                     {"-1111", kPlusMinus + "2222", "+3333"},
                     {"+3333", kPlusMinus + "2222", "-1111"}, true) +
                Page("KVMZ TapeBank Pull List D-MON.  From 0005 to End.  3 Carts.",
                     {"-2222", "-3333", " 4444"}, {" 4444", "-3333", "-2222"}, true));
}

// Compared as text, 123 falls between 12 and 13; as numbers it would come last. The ids "12" and "
// 1 2" are one cart, hence 3 carts from four records.
TEST_F(PullListsTest, IdsSortCharacterByCharacterWithBlanksRemoved) {
  station.Write("A-MON.LST", Carts({"13", "1 23", "12", " 1 2"}));
  Run();
  EXPECT_EQ(printer.output, Page("KVMZ TapeBank Pull List A-MON.  From Start to End.  3 Carts.",
                                 {" 12", " 123", " 13"}, {" 13", " 123", " 12"}, false));
}

TEST_F(PullListsTest, TheTwentySecondCartOpensTheSecondColumn) {
  std::vector<std::string> ids, lines;
  for (int i = 0; i < 22; ++i) ids.push_back(std::to_string(1001 + i));
  // The ids are made in ascending order, so the same lines serve for both the pull and the play
  // section.
  for (int k = 0; k < 21; ++k) lines.push_back(" " + ids[k]);
  lines[0] = " 1001      1022";  // entry 22 at column 11 of line 1
  station.Write("A-MON.LST", EventAt(0x06, 0x00) + Carts(ids));
  Run();
  EXPECT_EQ(printer.output, Page("KVMZ TapeBank Pull List A-MON.  From Start to End.  22 Carts.",
                                 lines, lines, false));
}

// 8 columns of 21 carts per page: line k holds entries k, k + 21, ... of its page.
std::vector<std::string> Columns(const std::vector<std::string>& ids, std::size_t first) {
  // All 21 lines are returned even when the page is not full; lines without an entry stay empty.
  std::vector<std::string> lines(21);
  for (std::size_t e = first; e < ids.size() && e < first + 168; ++e) {
    // Entries run down a column before moving right. With first 0, entry 22 gives 22 % 21 = 1, the
    // second line, and 22 / 21 * 10 = 10, the second column.
    std::string& line = lines[(e - first) % 21];
    // Pads the line to the start of the column. An entry must stay within 10 characters, mark
    // included, or this would cut off its end.
    line.resize((e - first) / 21 * 10, ' ');
    line += " " + ids[e];
  }
  return lines;
}

// The ids run from 2000 to 2169 and are played in reverse. The second page therefore holds 2168
// and 2169 in its pull section, and 2001 and 2000 in its play section.
TEST_F(PullListsTest, MoreThan168CartsGoOnOverAFurtherPageWithTheSameHeading) {
  std::vector<std::string> playOrder, pullOrder;
  for (int i = 0; i < 170; ++i) pullOrder.push_back(std::to_string(2000 + i));
  playOrder.assign(pullOrder.rbegin(), pullOrder.rend());
  station.Write("A-MON.LST", EventAt(0x06, 0x00) + Carts(playOrder));
  Run();
  // The count is that of the whole list, so both pages say 170.
  const std::string heading = "KVMZ TapeBank Pull List A-MON.  From Start to End.  170 Carts.";
  EXPECT_EQ(printer.output,
            Page(heading, Columns(pullOrder, 0), Columns(playOrder, 0), false) +
                Page(heading, Columns(pullOrder, 168), Columns(playOrder, 168), false));
}

// Cart 5000 is shared by D and E, which shows that D looks ahead to a fifth list and that E looks
// back.
TEST_F(PullListsTest, AListAfterDIsPrintedAndMarkedLikeTheOthers) {
  station.Write("A-MON.LST", EventAt(0x06, 0x00) + Carts({"1000"}));
  station.Write("B-MON.LST", EventAt(0x10, 0x00) + Carts({"2000"}));
  station.Write("C-MON.LST", EventAt(0x14, 0x00) + Carts({"3000"}));
  station.Write("D-MON.LST", EventAt(0x18, 0x00) + Carts({"4000", "5000"}));
  station.Write("E-MON.LST", EventAt(0x22, 0x00) + Carts({"5000"}));
  Run();
  EXPECT_EQ(printer.output,
            Page("KVMZ TapeBank Pull List A-MON.  From Start to 1000.  1 Carts.", {" 1000"},
                 {" 1000"}, true) +
                Page("KVMZ TapeBank Pull List B-MON.  From 1000 to 1400.  1 Carts.", {" 2000"},
                     {" 2000"}, true) +
                Page("KVMZ TapeBank Pull List C-MON.  From 1400 to 1800.  1 Carts.", {" 3000"},
                     {" 3000"}, true) +
                Page("KVMZ TapeBank Pull List D-MON.  From 1800 to 2200.  2 Carts.",
                     {" 4000", "+5000"}, {" 4000", "+5000"}, true) +
                Page("KVMZ TapeBank Pull List E-MON.  From 2200 to End.  1 Carts.", {"-5000"},
                     {"-5000"}, true));
}

// A list without records has no first time, so its start text is empty: A's heading ends in "to ."
// and B's has two blanks after "From". The page and its prefix key are printed all the same.
TEST_F(PullListsTest, AnEmptyListPrintsAnEmptyPage) {
  station.Write("A-MON.LST", "");
  station.Write("B-MON.LST", "");
  Run();
  EXPECT_EQ(printer.output,
            Page("KVMZ TapeBank Pull List A-MON.  From Start to .  0 Carts.", {}, {}, true) +
                Page("KVMZ TapeBank Pull List B-MON.  From  to End.  0 Carts.", {}, {}, true));
}

// The progress line's row as it stands at each page sent to the printer.
class WatchingChannel : public PrinterChannel {
 public:
  WatchingChannel(const Console& console, int row) : console_(console), row_(row) {}
  std::vector<std::string> rows;
  // Drops the printed bytes and notes the row instead. The test below counts on one Write for each
  // page.
  void Write(std::string_view) override { rows.push_back(console_.RowText(row_)); }
  void Close() override {}

 private:
  const Console& console_;
  int row_;
};

TEST_F(PullListsTest, ProgressLineShowsPrintingAndEndsBlankAtItsCoordinates) {
  station.Write("PICKPRT.VAL", "5\r\n3\r\n");
  station.Write("A-MON.LST", Carts({"1000"}));
  station.Write("B-MON.LST", Carts({"2000"}));
  const std::string before = "before the run, the line read like this all along";
  console.WriteAt(3, 1, before);
  WatchingChannel channel(console, 3);
  // Built by hand rather than through Run, so that the watching channel takes the place of the
  // fixture's printer channel.
  pickprt::Devices devices{console, keyboard, clock, printer, channel, drives};
  pickprt::RunPickprt("PICKPRT", {"MON"}, devices);
  // The setup file gives column 5, which is index 4. Only the 20 characters of the progress line
  // change; the older text on both sides of them has to survive.
  auto with = [&](const std::string& text) {
    std::string row = before + std::string(80 - before.size(), ' ');
    return row.replace(4, 20, text);
  };
  // The text is up while the first page goes out and blanked by the time of the second.
  EXPECT_EQ(channel.rows,
            (std::vector<std::string>{with("Printing Pull Lists "), with(std::string(20, ' '))}));
  EXPECT_EQ(Row(3), with(std::string(20, ' ')));
}

TEST_F(PullListsTest, AProgressLineThatIsOffWritesNothing) {
  // A zero column is enough to turn the line off, although the row is a valid 3.
  station.Write("PICKPRT.VAL", "0\r\n3\r\n");
  station.Write("A-MON.LST", Carts({"1000"}));
  console.WriteAt(3, 1, "untouched");
  Run();
  EXPECT_EQ(Screen(console), ScreenOf({{3, 1, "untouched"}}));
}

// In the second case A is sound and only B is damaged, yet no page of A comes out: the lists are
// read before the first page is sent.
TEST_F(PullListsTest, ABadListFileEndsTheRunWithItsErrorAndPrintsNothing) {
  struct Case {
    const char* what;
    std::string a, b;
    int error;
  } cases[] = {
      {"A ends inside a record", Carts({"1000"}) + "x", Carts({"2000"}), err::InputPastEnd},
      {"B ends inside a record", Carts({"1000"}), std::string(63, '\0'), err::InputPastEnd},
  };
  for (const Case& c : cases) {
    station.Write("A-MON.LST", c.a);
    station.Write("B-MON.LST", c.b);
    printer.output.clear();
    EXPECT_EQ(RunStatus(), c.error) << c.what;
    EXPECT_TRUE(ScreenHas("Runtime error " + std::to_string(c.error) + " at ")) << c.what;
    EXPECT_EQ(printer.output, "") << c.what;
  }
}

TEST_F(PullListsTest, APrinterThatFailsMidwayEndsTheRunAndKeepsThePagesPrinted) {
  station.Write("A-MON.LST", Carts({"1000"}));
  station.Write("B-MON.LST", Carts({"2000"}));
  // The 2525 is the start text of B's first record, a cart record made without a time of its own.
  const std::string pageA = Page("KVMZ TapeBank Pull List A-MON.  From Start to 2525.  1 Carts.",
                                 {" 1000"}, {" 1000"}, true);
  printer.failWritesWith = err::OutOfPaper;
  // Puts the failure 100 bytes into the second page, after the whole of the first.
  printer.failAfterBytes = pageA.size() + 100;
  EXPECT_EQ(RunStatus(), err::OutOfPaper);
  EXPECT_TRUE(ScreenHas("Runtime error 27 at "));
  // Compares only the first page, since part of the second may have been printed too.
  EXPECT_EQ(printer.output.substr(0, pageA.size()), pageA);
}

TEST_F(PullListsTest, RandomBytesInWholeRecordsPrintWithoutFailing) {
  // The fixed seed gives the same bytes on every run, so a failing round can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    for (const char* name : {"A-MON.LST", "B-MON.LST"}) {
      // Grows by 9 records a round, from an empty file in round 0 to 171 records in round 19,
      // which is more than the 168 carts one page holds.
      std::string bytes(64 * (round * 9 % 200), '\0');
      for (char& b : bytes) b = static_cast<char>(random());
      station.Write(name, bytes);
    }
    printer.output.clear();
    EXPECT_NO_THROW(Run()) << round;
    // At least one form feed for each of the two lists; a list that needs a further page adds
    // more.
    EXPECT_EQ(std::count(printer.output.begin(), printer.output.end(), '\f') >= 2, true) << round;
  }
}

// Bytes that are packed BCD up to 0x59 give their two digits. Others give the first two digits of
// their decimal value: 0x60 is 96, 0x99 is 153 and becomes 15, 0xFF is 255 and becomes 25.
TEST(BcdDigits, DecodesPackedBcdAndKeepsOtherBytesAsTheirValue) {
  struct Case {
    std::uint8_t byte;
    const char* digits;
  } cases[] = {{0x00, "00"}, {0x09, "09"}, {0x10, "10"}, {0x23, "23"}, {0x59, "59"},
               {0x0A, "10"}, {0x1A, "26"}, {0x60, "96"}, {0x99, "15"}, {0xFF, "25"}};
  for (const Case& c : cases) EXPECT_EQ(pickprt::BcdDigits(c.byte), c.digits) << int(c.byte);
}

}  // namespace
}  // namespace tb::testing
