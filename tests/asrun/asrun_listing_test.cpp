#include "asrun/asrun_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "tests/records/records_fixture.h"
#include "tests/support/fakes.h"

namespace tb::asrun {
namespace {

using namespace testing;

const std::string kRule(78, '-');
const std::string kHeading = "Schedule  Actual  Title             Dur   No.  VTR  Error Messages";
const std::vector<std::string> kFirstPage = {
    "", "AS-RUN LOG PRINTER  -  TapeBank operator utilities", "", kRule, kHeading, kRule};
const std::string kClosingFormFeed = "\f\r\n";

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The usage block: the rule, the log's date, a blank line, each VTR's line, the time on air
// and two blank lines.
std::string UsageBlock(const std::string& date, const std::array<std::string, 4>& vtrs,
                       const std::string& onAir) {
  std::vector<std::string> lines = {kRule, date, ""};
  for (std::size_t i = 0; i < vtrs.size(); ++i) {
    lines.push_back(" #" + std::to_string(i + 1) + " played " + vtrs[i]);
  }
  lines.push_back("                TOTAL TIME ON-AIR: " + onAir);
  lines.insert(lines.end(), {"", ""});
  return PrinterLines(lines);
}

TEST(AsRunListing, EmptyLog) {
  MemoryPrinter printer;
  std::string usage = PrintAsRunLog(printer, {});
  EXPECT_EQ(printer.output, PrinterLines(kFirstPage + std::vector<std::string>{"", "There were 0 events."}) +
                                kClosingFormFeed);
  EXPECT_EQ(printer.opens, 2);
  EXPECT_EQ(printer.closes, 2);
  EXPECT_EQ(usage, UsageBlock("", {"0   cassettes, totaling ", "0   cassettes, totaling ",
                                    "0   cassettes, totaling ", "0   cassettes, totaling "},
                              "0 Hrs. 00 Mins. 00 Secs."));
}

TEST(AsRunListing, DateRecordsPlayRecordsAndUsageBlock) {
  PlayFields weather;
  weather.kind = 0x11;  // printed and timed, but not an event
  weather.scheduled = {0x00, 0x00, 0xFF};
  weather.title = "WEATHER";
  weather.duration = {0x20, 0x05, 0x02, 0x01};
  weather.cassette = "5678";
  weather.vtr = 1;
  weather.error1 = 0x31;
  PlayFields promo;
  promo.duration = {0x20, 0x00, 0x00, 0x00};
  promo.cassette = "5678";
  promo.vtr = 1;
  promo.error1 = 0x00;
  promo.error2 = 0x11;
  promo.date = {0x15, 0x03, 0x05};  // a play record's date counts too
  PlayFields live;
  live.duration = {0x00, 0x00, 0x00, 0x00};
  live.cassette = " 1234";
  live.vtr = 0;
  live.error1 = 0x5A;
  live.error2 = 0x40;
  std::vector<Record> log = {DateRecord(0x03, 0x15, 0x91), Play(PlayFields{}), Play(weather),
                             Play(promo), Play(live), DateRecord(0xFF, 0x01, 0x01)};

  MemoryPrinter printer;
  std::string usage = PrintAsRunLog(printer, log);

  const std::string dashes(61, '-');
  EXPECT_EQ(printer.output,
            PrinterLines(kFirstPage + std::vector<std::string>{
                "",
                "Log Date 03-15-91 " + dashes,
                "",
                "08:00:00 08:00:12 NEWS OPEN        00:30 #1234  2   ",
                "         08:00:12 WEATHER          02:05 #5678  1   SKIPPED ",
                "08:00:00 08:00:12 NEWS OPEN              #5678  1   SERVO UNLOCK - TITLE ",
                "08:00:00 08:00:12 NEWS OPEN              # 1234  ERROR 5Ah - POWER FAIL! ",
                "",
                "Log Date 03-15-5 " + dashes,
                "",
                "",
                "There were 3 events.",
            }) + kClosingFormFeed);
  EXPECT_EQ(usage, UsageBlock("03-15-5", {"2   cassettes, totaling 1 Hrs. 02 Mins. 06 Secs. ",
                                           "1   cassettes, totaling 0 Hrs. 00 Mins. 30 Secs. ",
                                           "0   cassettes, totaling ", "0   cassettes, totaling "},
                              "1 Hrs. 02 Mins. 36 Secs."));
}

TEST(AsRunListing, DateRecordBeforeAnyDatePrintsAnEmptyDateLine) {
  MemoryPrinter printer;
  PrintAsRunLog(printer, {DateRecord(0xA1, 0x15, 0x91)});
  EXPECT_EQ(printer.output, PrinterLines(kFirstPage + std::vector<std::string>{
                                             "", "", "", "", "There were 0 events."}) +
                                kClosingFormFeed);
}

TEST(AsRunListing, BytesFromTheMachineCannotMoveThePaper) {
  // Every byte that moves the paper or the head or starts a printer sequence, in the title,
  // the cassette number and the VTR byte, prints as a blank; code page 437's own characters
  // (box lines, accented letters, 255) print as they are.
  PlayFields hostile;
  hostile.title = std::string("\f\f\r\n\x1b" "E\x00\x08\t\x0b\x0e\x1f\x7f\xb3\x82\xff", 16);
  hostile.cassette = "12\f4\x1b";
  hostile.vtr = 0x0C;
  PlayFields ordinary;
  ordinary.vtr = 0x41;  // an unlisted printable byte still prints as it is
  MemoryPrinter printer;
  PrintAsRunLog(printer, {Play(hostile), Play(ordinary)});
  EXPECT_EQ(printer.output,
            PrinterLines(kFirstPage + std::vector<std::string>{
                "08:00:00 08:00:12      E       \xb3\x82\xff 00:30 #12 4   ",
                "08:00:00 08:00:12 NEWS OPEN        00:30 #1234 A",
                "",
                "There were 2 events.",
            }) + kClosingFormFeed);
}

TEST(AsRunListing, ALogOfRandomTitlesPrintsThePagesItIsDue) {
  // 599 plays whose title, cassette and VTR bytes are random: ten full pages of 57 record
  // lines, the eleventh with 29, so ten page breaks and the closing form feed.
  std::mt19937 random(3);
  std::vector<Record> log;
  for (int i = 0; i < 599; ++i) {
    Record play = Play("1234");
    for (std::size_t at = kCassette; at < kTitle + kTitleLength; ++at) {
      play[at] = static_cast<std::uint8_t>(random());
    }
    play[kVtr] = static_cast<std::uint8_t>(random());
    log.push_back(play);
  }
  MemoryPrinter printer;
  PrintAsRunLog(printer, log);
  EXPECT_EQ(std::count(printer.output.begin(), printer.output.end(), '\f'), 11);
  std::size_t lineEnds = 0;
  for (std::size_t at = 0; (at = printer.output.find("\r\n", at)) != std::string::npos; at += 2) {
    ++lineEnds;
  }
  // The first page's six header lines; each later page's form feed, page line and heading
  // with its rules, pages 10 and 11 with the page label's line of its own; the records, the
  // two closing lines and the closing form feed's line.
  EXPECT_EQ(lineEnds, 6u + 10u * 5u + 2u + 599u + 2u + 1u);
  EXPECT_EQ(std::count(printer.output.begin(), printer.output.end(), '\n'), lineEnds);
  EXPECT_EQ(std::count(printer.output.begin(), printer.output.end(), '\r'), lineEnds);
}

std::vector<Record> Plays(int count) {
  std::vector<Record> log = {DateRecord(0x03, 0x15, 0x91)};
  for (int i = 0; i < count; ++i) log.push_back(Play("1234", static_cast<std::uint8_t>(i % 4 + 1)));
  return log;
}

TEST(AsRunListing, NewPageAfterTheFiftySeventhRecordLine) {
  std::vector<Record> log;
  for (int i = 0; i < 58; ++i) log.push_back(Play("1234"));
  MemoryPrinter printer;
  PrintAsRunLog(printer, log);
  const std::string line = "08:00:00 08:00:12 NEWS OPEN        00:30 #1234  1   ";
  std::vector<std::string> expected = kFirstPage;
  expected.insert(expected.end(), 57, line);
  expected = expected + std::vector<std::string>{"\f", "Page # 2 ", kRule, kHeading, kRule, line,
                                                 "", "There were 58 events."};
  EXPECT_EQ(printer.output, PrinterLines(expected) + kClosingFormFeed);
}

TEST(AsRunListing, PageHeaderDateMovesToItsOwnLineFromPageTen) {
  // A date record takes three lines: the first page holds it and 54 record lines, every later
  // page 57 lines.
  MemoryPrinter printer;
  PrintAsRunLog(printer, Plays(54 + 8 * 57 + 1));
  const std::string page9 = "\f\r\nPage # 9 - Log Date: 03-15-91\r\n" + kRule + "\r\n";
  const std::string page10 = "\f\r\nPage # 10 \r\n         - Log Date: 03-15-91\r\n" + kRule + "\r\n";
  EXPECT_NE(printer.output.find(page9), std::string::npos);
  std::size_t at = printer.output.find(page10);
  ASSERT_NE(at, std::string::npos);
  // One record line on page 10, then the closing lines.
  EXPECT_EQ(printer.output.substr(at + page10.size()),
            PrinterLines({kHeading, kRule, "08:00:00 08:00:12 NEWS OPEN        00:30 #1234  3   ",
                          "", "There were 511 events."}) +
                kClosingFormFeed);
}

}  // namespace
}  // namespace tb::asrun
