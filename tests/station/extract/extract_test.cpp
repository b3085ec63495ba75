/*
 * Checks how log lines become extract lines, first one line at a time through ExtractLine and then
 * for a whole day through ExtractDay. LogLine builds the fixed-column input for both. ExtractDay
 * reads the day's log and writes two files: the rearranged extract, and a work file holding the
 * event lines unchanged. The last test covers which day names are accepted.
 */
#include "station/extract/extract.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/error.h"
#include "station/extract/day_name.h"
#include "tests/support/case_name.h"
#include "tests/support/fakes.h"

namespace tb::station {
namespace {

// A log line as the reception writes it: texts at their columns, blank-padded to 76.
std::string LogLine(std::vector<std::pair<std::size_t, std::string>> fields) {
  std::string line(76, ' ');
  // Columns count from 1, so a text at column 10 starts at index 9. Replacing as many blanks as
  // the text has characters keeps the line at 76, provided the text fits.
  for (const auto& [col, text] : fields) line.replace(col - 1, text.size(), text);
  return line;
}

struct LineCase {
  const char* name;
  std::string log;
  std::optional<std::string> ext;
};

// GoogleTest finds this by argument lookup and prints the case name instead of a dump of the
// struct's bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class ExtractLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ExtractLines, PutEachEventInTheColumnsListbldReads) {
  EXPECT_EQ(ExtractLine(GetParam().log), GetParam().ext);
}

// In the first case 10:00:00 becomes 100000, the quotes go, and the time is repeated before the
// carts. Without a time both places stay blank, so carts still begin at column 39. Without carts
// the line ends after the duration. A line that is no event gives nullopt, even a note containing
// a four-digit number.
const LineCase kLines[] = {
    {"TimedEventWithCarts",
     LogLine({{1, "10:00:00"}, {10, "00:30:00"}, {19, "\"MORNING NEWS    \""}, {38, "1234 5678"}}),
     "100000 MORNING NEWS     003000 100000 1234 5678"},
    {"UntimedEventHasNoCartTime",
     LogLine({{10, "00:01:00"}, {19, "\"PROMO           \""}, {38, "2001"}}),
     "       PROMO            000100        2001"},
    {"EventWithoutCarts",
     LogLine({{1, "12:00:00"}, {10, "01:00:00"}, {19, "\"LIVE MOVIE      \""}}),
     "120000 LIVE MOVIE       010000"},
    {"SevenCartsAndStrayWordsDropped",
     LogLine({{1, "06:00:00"}, {10, "00:10:00"}, {19, "\"CARTOONS        \""},
              {38, "1001 1002 X 1003 1004 1005 1006 1007"}}),
     "060000 CARTOONS         001000 060000 1001 1002 1003 1004 1005 1006 1007"},
    {"CommercialSpot",
     LogLine({{1, "10:29:30"}, {10, "00:00:30"}, {19, "ACME SOAP"}, {36, "4321"}, {65, "C  C "}}),
     "102930 ACME SOAP        000030 102930 4321"},
    {"LiveRemoteHasNoCart",
     LogLine({{10, "00:05:00"}, {19, "STADIUM REPORT"}, {65, "R  R "}}),
     "       STADIUM REPORT   000500"},
    {"SignOffLineIsNoEvent", "MONDAY   03-15-1991", std::nullopt},
    {"NoteIsNoEvent", LogLine({{1, "* CHECK TAPE 1234 BEFORE AIR *"}}), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Extract, ExtractLines, ::testing::ValuesIn(kLines),
                         testing::CaseName());

TEST(ExtractDay, WritesTheExtractAndTheEventWorkFile) {
  testing::StationDir station;
  std::string event = LogLine({{1, "10:00:00"}, {10, "00:30:00"}, {19, "\"MORNING NEWS    \""},
                               {38, "1234 5678"}});
  std::string spot = LogLine({{10, "00:00:30"}, {19, "ACME SOAP"}, {36, "4321"}, {65, "V  V "}});
  station.Write("LOG-MON.DAT", "MONDAY   03-15-1991\r\n" + event + "\r\n" + spot + "\r\n");
  // The log has three lines, but the heading with the day and date is not counted as an event.
  EXPECT_EQ(ExtractDay(station.Drives(), "MON").events, 2);
  EXPECT_EQ(station.Read("EXT-MON.DAT"),
            "100000 MORNING NEWS     003000 100000 1234 5678\r\n"
            "       ACME SOAP        000030        4321\r\n");
  // The work file keeps each event at its full padded width and leaves out the heading.
  EXPECT_EQ(station.Read("LOG-MON"), event + "\r\n" + spot + "\r\n");
}

TEST(ExtractDay, WithoutALogRaisesFileNotFoundAndWritesNothing) {
  testing::StationDir station;
  try {
    ExtractDay(station.Drives(), "TUE");
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::FileNotFound);
  }
  // The failure must come before either output file is created.
  EXPECT_TRUE(station.Files().empty());
}

TEST(DayName, RefusesNamesThatReachOtherFiles) {
  // The name becomes part of file names such as LOG-MON.DAT, so separators, dots, colons and
  // control characters are refused. "MOND" passes, so this is a check on form and not a list of
  // weekdays.
  for (const char* bad : {"", "../MON", "MON/X", "a\\b", "MON.BAK", "B:MON", "M\nON"}) {
    EXPECT_FALSE(IsPlainDayName(bad)) << bad;
  }
  for (const char* good : {"MON", "sun", "MOND"}) EXPECT_TRUE(IsPlainDayName(good)) << good;
}

}  // namespace
}  // namespace tb::station
