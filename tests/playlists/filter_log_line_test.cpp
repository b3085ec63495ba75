// One received line through the filter: what the log file gets and what the screen shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/dos_files.h"
#include "playlists/filter_log_line.h"
#include "tests/playlists/playlists_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/fakes.h"

namespace tb::testing {
namespace {

std::string Spaces(std::size_t n) { return std::string(n, ' '); }

// One log file, one screen and one reception kept across calls, so a test can send several lines
// in a row and then look at the file and the screen together.
class FilterFixture {
 public:
  FilterFixture() : log_(station_.Drives(), "LOG-MON.DAT", dos::OutputFile::Mode::Create) {}
  // Feeds the line without a line ending, byte by byte; the cast keeps codes above 127 from
  // turning negative where char is signed. The filter must leave the line empty, or the next call
  // would append to the old text.
  void Filter(const std::string& line) {
    for (char c : line) reception.line.Append(static_cast<std::uint8_t>(c));
    FilterLogLine(reception, log_, console);
    EXPECT_TRUE(reception.line.Text().empty());
  }
  // Closes the log before reading it back, so a test calls this after its last Filter.
  std::string File() {
    log_.Close();
    return station_.Read("LOG-MON.DAT");
  }

  // Declared before log_, which is opened on this station's drives in the constructor: members are
  // built in the order of declaration, and destroyed in reverse.
  StationDir station_;
  Console console;
  LogReception reception;

 private:
  dos::OutputFile log_;
};

struct FilterCase {
  const char* name;
  std::string received;
  // Given without the CR LF that the file adds.
  std::optional<std::string> written;  // nothing: dropped
};

class FilterTable : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterTable, WritesTheAlignedLineOrDropsIt) {
  const FilterCase& c = GetParam();
  FilterFixture f;
  // Starts after the sign-off, so that no line of the table can be taken for the sign-off line.
  f.reception.signedOff = true;
  f.Filter(c.received);
  // A kept line must show in the file, the counter and the echo on row 18 alike; a dropped one
  // must leave no trace in any of them.
  EXPECT_EQ(f.File(), c.written ? *c.written + "\r\n" : "");
  EXPECT_EQ(f.reception.linesReceived, c.written ? 1 : 0);
  if (c.written) {
    EXPECT_EQ(CheckText(f.console, 18, 3, *c.written, 14, 1), "");
    EXPECT_EQ(CheckText(f.console, 16, 25, "Program Log lines received: 1", 11, 1), "");
  } else {
    EXPECT_EQ(TextAt(f.console, 18, 1, 80), Spaces(80));
  }
}

// A double quote is shifted to column 19, a marker to column 65, and the result is cut to 76
// columns. A quote at 12 gets 19 - 12 = 7 blanks, so the time moves from 1 to 8 and the x from 70
// to 77, past the cut. A marker at 30 gets 65 - 30 = 35. In LeadingBlanksAreTrimmedFirst, trimming
// puts the quote at 1 and the star at 66 - 11 = 55; 18 blanks then give 19 and 73. The expected
// lines use an empty text at column 77 to pad with blanks to 76.
INSTANTIATE_TEST_SUITE_P(
    Filter, FilterTable,
    ::testing::Values(
        FilterCase{"QuoteAtColumn19StaysPut", Line({{1, "06:00:00"}, {19, "\"NEWS"}, {70, "x"}}),
                   Line({{1, "06:00:00"}, {19, "\"NEWS"}, {70, "x"}})},
        FilterCase{"QuoteAtColumn12GetsSevenSpaces", Line({{1, "06:00:00"}, {12, "\"NEWS"}, {70, "x"}}),
                   Line({{8, "06:00:00"}, {19, "\"NEWS"}, {77, ""}}).substr(0, 76)},
        FilterCase{"LeadingBlanksAreTrimmedFirst", "    " + Line({{12, "\"AB"}, {66, "*"}}),
                   Line({{19, "\"AB"}, {73, "*"}})},
        FilterCase{"OnlyQuoteAtColumn25IsDropped", Line({{1, "X"}, {25, "\"NEWS"}, {70, "x"}}), {}},
        FilterCase{"RightmostQuoteUpToColumn19Wins",
                   Line({{1, "X"}, {3, "\"A"}, {15, "\"B"}, {26, "\""}, {70, "x"}}),
                   Line({{5, "X"}, {7, "\"A"}, {19, "\"B"}, {30, "\""}, {74, "x"}})},
        // Both quotes of an untimed event without duration fall within columns 1 to 19 once
        // trimmed: the closing one is the anchor.
        FilterCase{"ClosingQuoteUpToColumn19IsTheAnchor",
                   Line({{19, "\"UNTIMED TITLE   \""}, {38, "1234"}, {90, "x"}}),
                   Line({{2, "\"UNTIMED TITLE   \""}, {21, "1234"}, {73, "x"}})},
        FilterCase{"AQuoteLineIgnoresItsMarker", Line({{1, "X"}, {25, "\"T"}, {65, "C  C "}, {70, "x"}}), {}},
        FilterCase{"QuoteLineOf50WithoutStarIsDropped", Line({{19, "\"SHORT"}, {50, "x"}}), {}},
        FilterCase{"QuoteLineOf50WithStarIsKept", Line({{19, "\"SHORT"}, {50, "*"}}),
                   Line({{19, "\"SHORT"}, {50, "*"}})},
        FilterCase{"QuoteLineOf63IsDroppedAnd64Kept", Line({{19, "\""}, {63, "x"}}), {}},
        FilterCase{"QuoteLineOf64IsKept", Line({{19, "\""}, {64, "x"}}), Line({{19, "\""}, {64, "x"}})},
        FilterCase{"MarkerAtColumn30Gets35Spaces", Line({{1, "SPOT"}, {30, "C  C "}}),
                   Line({{36, "SPOT"}, {65, "C  C "}})},
        FilterCase{"MarkerAtColumn5GetsSixty", Line({{1, "0600"}, {5, "V  V "}}),
                   Line({{61, "0600"}, {65, "V  V "}})},
        FilterCase{"MarkerBeforeColumn5IsDropped", Line({{1, "06"}, {4, "A  A "}}), {}},
        FilterCase{"MarkerPastColumn65IsDropped", Line({{1, "06"}, {66, "R  R "}}), {}},
        FilterCase{"RightmostMarkerUpTo65Wins",
                   Line({{1, "X"}, {20, "V  V "}, {40, "A  A "}, {70, "C  C "}}),
                   Line({{26, "X"}, {45, "V  V "}, {65, "A  A "}, {77, ""}}).substr(0, 76)},
        FilterCase{"DashesOnlyAreDropped", Line({{1, "--------------------------------"}, {70, "x"}}), {}},
        FilterCase{"StarWithoutAnchorIsDropped", Line({{1, "* NOTE"}, {70, "x"}}), {}},
        FilterCase{"NoKeepTokenIsDropped", Line({{1, "PAGE 3"}, {19, "STATION LOG"}, {70, "x"}}), {}},
        FilterCase{"EmptyLineIsDropped", "", {}},
        FilterCase{"LongLineIsCutTo76", Line({{19, "\"TITLE"}, {100, "END"}}),
                   Line({{19, "\"TITLE"}, {77, ""}}).substr(0, 76)},
        FilterCase{"CodesAbove127AreKept", Line({{19, "\"CAF\x90"}, {64, "\xF1"}}),
                   Line({{19, "\"CAF\x90"}, {64, "\xF1"}})}),
    testing::CaseName());

TEST(FilterSignOff, TakesColumns83To101OfTheFirstSignOffLineOnly) {
  FilterFixture f;
  f.console.SetColor(14, 1);
  // The prompt starts at column 26 and is 29 long, so it ends at 54. The date line checked below,
  // six blanks on each side of 19 characters, runs from 25 to 55 and covers it whole.
  f.console.WriteAt(12, 1, Spaces(25) + "Tell Traffic to SEND THE LOG!");
  // The tail from column 102 holds a quote and a star, which must not bring the rest of the line
  // into the file.
  f.Filter(Line({{1, "SIGN OFF: TRAFFIC"}, {83, "MONDAY   03-15-1991"}, {102, "  tail \"*"}}));
  // The date goes to the file as its first line but does not count as a received log line.
  EXPECT_EQ(f.reception.linesReceived, 0);
  EXPECT_TRUE(f.reception.signedOff);
  EXPECT_EQ(CheckText(f.console, 11, 26, "Now receiving Program Log for", 15, 1), "");
  EXPECT_EQ(CheckText(f.console, 12, 25, "      MONDAY   03-15-1991      ", 15, 1), "");
  // A second one is an ordinary line: kept here for its quote.
  f.Filter(Line({{1, "SIGN OFF:"}, {19, "\"AGAIN\""}, {83, "TUESDAY  03-16-1991"}}));
  EXPECT_EQ(f.reception.linesReceived, 1);
  // The second line's first quote is already at column 19 and its closing one at 25 is too far
  // right to be the anchor, so nothing shifts. Its date at column 83 falls to the cut at 76.
  EXPECT_EQ(f.File(), "MONDAY   03-15-1991\r\n" +
                          Line({{1, "SIGN OFF:"}, {19, "\"AGAIN\""}, {77, ""}}).substr(0, 76) +
                          "\r\n");
}

// The text ends before column 83, so the date is empty and only the six blanks on each side of it
// are drawn: 12 columns from 34 to 45. They wipe the middle of the prompt and leave its two ends
// standing.
TEST(FilterSignOff, AShortSignOffLineGivesAnEmptyLineAndTwelveBlanks) {
  FilterFixture f;
  f.console.SetColor(14, 1);
  f.console.WriteAt(12, 26, "Tell Traffic to SEND THE LOG!");
  f.Filter("SIGN OFF: MONDAY");
  EXPECT_EQ(f.File(), "\r\n");
  EXPECT_EQ(CheckText(f.console, 12, 34, Spaces(12), 15, 1), "");
  EXPECT_EQ(TextAt(f.console, 12, 26, 29), "Tell Tra" + Spaces(12) + " THE LOG!");
}

// The sign-off is looked for before leading blanks are trimmed, so one blank in front hides it.
// The line then has neither quote nor marker and is dropped like any other.
TEST(FilterSignOff, OnlyAnUntrimmedSignOffCounts) {
  FilterFixture f;
  f.Filter(" SIGN OFF:" + Line({{83, "MONDAY   03-15-1991"}}));
  EXPECT_FALSE(f.reception.signedOff);
  EXPECT_EQ(f.File(), "");
}

// The echo overwrites only as many columns as the new line has. The second kept line ends at
// column 40, so the Z at column 76 of the first stays on the screen. The dropped line between them
// neither counts nor touches the echo.
TEST(FilterCounter, CountsWrittenLinesAndLeavesTheEndOfALongerEcho) {
  FilterFixture f;
  f.reception.signedOff = true;
  f.Filter(Line({{19, "\"LONG"}, {76, "Z"}}));
  f.Filter("nothing to keep");
  f.Filter(Line({{19, "\"SHORT"}, {40, "*"}}));
  EXPECT_EQ(CheckText(f.console, 16, 25, "Program Log lines received: 2", 11, 1), "");
  EXPECT_EQ(TextAt(f.console, 18, 3, 76), Line({{19, "\"SHORT"}, {40, "*"}, {76, "Z"}}));
}

// The ten letters fill columns 103 to 112, so the end is seen with byte 112 and not one byte
// sooner. The second line has the same words one column early and again at 113, and neither place
// counts.
TEST(ReceiveLine, EndOfLogOnlyAtColumns103To112) {
  ReceiveLine line;
  std::string text = Line({{103, "END OF LOG"}});
  for (std::size_t i = 0; i < text.size(); ++i) {
    line.Append(static_cast<std::uint8_t>(text[i]));
    EXPECT_EQ(line.EndOfLog(), i + 1 == text.size()) << "after column " << i + 1;
  }
  ReceiveLine other;
  for (char c : Line({{102, "END OF LOG"}, {113, "END OF LOG"}})) other.Append(c);
  EXPECT_FALSE(other.EndOfLog());
}

// Runs of any length give the line, the end of log and the marks past the bound that byte
// after byte gives, and stop just after the byte that ends the log.
TEST(ReceiveLine, ARunTakenAtOnceEqualsItsBytesOneByOne) {
  // The texts cover bytes after the end of the log, the words at the wrong columns, a line over
  // the bound and a short one. In the third, the quote is the last byte that fits (kLimit - 3 + 3)
  // and the star lies two bytes past it, so a run that crosses the bound must tell the two apart.
  const std::vector<std::string> texts = {
      Line({{103, "END OF LOG"}}) + "trailing",
      Line({{102, "END OF LOG"}, {113, "END OF LOG"}}),
      std::string(ReceiveLine::kLimit - 3, 'x') + "ab\"c*d",
      "short",
  };
  for (const std::string& text : texts) {
    ReceiveLine bytes;
    std::size_t bytesTaken = 0;
    // Here the loop stops at the end of the log; in the runs below AppendRun itself must stop
    // inside a run and return how many bytes it took.
    while (bytesTaken < text.size() && !bytes.EndOfLog()) {
      bytes.Append(static_cast<std::uint8_t>(text[bytesTaken++]));
    }
    for (std::size_t runLength : {std::size_t{1}, std::size_t{7}, std::size_t{112}, text.size()}) {
      ReceiveLine runs;
      std::size_t taken = 0;
      while (taken < text.size() && !runs.EndOfLog()) {
        taken += runs.AppendRun(std::string_view(text).substr(taken, runLength));
      }
      EXPECT_EQ(taken, bytesTaken) << "runs of " << runLength;
      EXPECT_EQ(runs.Text(), bytes.Text()) << "runs of " << runLength;
      EXPECT_EQ(runs.EndOfLog(), bytes.EndOfLog()) << "runs of " << runLength;
      EXPECT_EQ(runs.StarBeyondLimit(), bytes.StarBeyondLimit()) << "runs of " << runLength;
      EXPECT_EQ(runs.QuoteBeyondLimit(), bytes.QuoteBeyondLimit()) << "runs of " << runLength;
    }
  }
}

// A line that never ends: memory stays bounded, and a "*" or a double quote past the bound
// still has its say.
TEST(ReceiveLine, StopsStoringAtItsBoundButStillSeesStarsAndQuotes) {
  struct Case {
    std::string stored;  // exactly the bound
    std::string beyond;
    std::optional<std::string> written;
  };
  // Trimmed, this is six characters with the quote at column 3. Such a short line needs a star,
  // and the y's past the bound do not make it long enough; with a star out there it is kept and
  // gets 19 - 3 = 16 blanks.
  const std::string shortQuote = Spaces(ReceiveLine::kLimit - 6) + "ab\"cdy";
  // The marker ends at column 34, hence kLimit - 34 to fill up to the bound. It is kept with 35
  // blanks in front, unless a quote past the bound makes it a quote line, which has no anchor up
  // to column 19 and is dropped.
  const std::string marker = Line({{1, "S"}, {30, "C  C "}}) + std::string(ReceiveLine::kLimit - 34, 'x');
  const std::vector<Case> cases = {
      {shortQuote, std::string(100000, 'y'), {}},
      {shortQuote, std::string(100000, 'y') + "*", Spaces(16) + "ab\"cdy"},
      {marker, std::string(1000, 'x'), (Spaces(35) + marker).substr(0, 76)},
      {marker, std::string(1000, 'x') + "\"", {}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.stored.size(), ReceiveLine::kLimit);
    ReceiveLine line;
    for (char ch : c.stored + c.beyond) line.Append(static_cast<std::uint8_t>(ch));
    EXPECT_EQ(line.Text(), c.stored);
    FilterFixture f;
    f.reception.signedOff = true;
    f.Filter(c.stored + c.beyond);
    EXPECT_EQ(f.File(), c.written ? *c.written + "\r\n" : "");
  }
}

}  // namespace
}  // namespace tb::testing
