/*
 * Runs the usage report task on the fake station and compares the printer's output, the report
 * file and the screen with what is expected. UsageRun fixes the clock, because the page header
 * prints date and time, and its Run types the password ahead of the test's keys. An ended program
 * or a return to the main menu comes back as a number, while an Error or the end of the keys
 * reaches the test as an exception.
 */
#include "records/usage_report.h"

#include <gtest/gtest.h>

#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "tests/records/records_fixture.h"

namespace tb {
namespace {

using namespace testing;

// Each line carries its number, so a lost, repeated or misplaced line shows up in the comparison.
std::string Numbered(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// The date and time are those UsageRun sets on the clock; change both together.
std::string Header(int page) {
  return "Filename: TB_USAGE.RPT     \r\nPrinted on 03-15-1991\r\n at 08:30:00          \r\n"
         "Page  " + std::to_string(page) + " \r\n";
}

struct UsageRun : TaskRun {
  UsageRun() { station.clock.now = DateTime{1991, 3, 15, 8, 30, 0}; }
  // The password, P, Y at the confirmation, then `deleteAnswer`; returns the exit status, -1
  // when the task came back to the main menu.
  int Run(const std::string& keys) {
    station.keyboard.Type("TAPE\r" + keys);
    return ExitStatus(UsageReportPrintout);
  }
};

TEST(UsageReportTask, PagesOfSixtyLinesUnderAFourLineHeader) {
  struct Case {
    int lines;
    std::string printed;
  };
  // The page break follows the 60th line at once, without looking for a 61st: 60 lines give a
  // second page with a header and nothing under it, 61 put one line there.
  const Case cases[] = {
      {10, Header(1) + Numbered(10)},
      {60, Header(1) + Numbered(60) + "\f\r\n" + Header(2)},
      {61, Header(1) + Numbered(60) + "\f\r\n" + Header(2) + "line 61\r\n"},
  };
  for (const Case& c : cases) {
    UsageRun t;
    t.dir.Write("TB_USAGE.RPT", Numbered(c.lines));
    EXPECT_EQ(t.Run("PYn"), 0) << c.lines;
    // The closing form feed comes after the last page in all three cases, even when that page is
    // just a header.
    EXPECT_EQ(t.station.printer.output, c.printed + "\f\r\n") << c.lines;
    EXPECT_EQ(t.dir.Read("TB_USAGE.RPT"), Numbered(c.lines)) << c.lines;
    EXPECT_EQ(t.station.speaker.plays, 1) << c.lines;  // the alarm after printing
  }
}

TEST(UsageReportTask, DeleteQuestionTakesYInEitherCase) {
  UsageRun t;
  t.dir.Write("TB_USAGE.RPT", Numbered(3));
  // The wait for the delete answer ignores other keys.
  t.station.keyboard.onIdlePoll = nullptr;
  // P and Y start the printing, x and q are passed over, and y deletes the file.
  EXPECT_EQ(t.Run("PYxqy"), 0);
  EXPECT_FALSE(t.dir.Has("TB_USAGE.RPT"));
  EXPECT_EQ(t.station.console.RowText(11), std::string(80, ' '));
}

TEST(UsageReportTask, MainMenuAndNoLeaveTheFileAndPrinterAlone) {
  // Q leaves at the task's menu, PN declines at the confirmation.
  for (const std::string keys : {"Q", "PN"}) {
    UsageRun t;
    t.dir.Write("TB_USAGE.RPT", Numbered(3));
    EXPECT_EQ(t.Run(keys), -1) << keys;
    EXPECT_EQ(t.station.printer.output, "") << keys;
    EXPECT_EQ(t.station.printer.opens, 0) << keys;
    EXPECT_EQ(t.dir.Read("TB_USAGE.RPT"), Numbered(3)) << keys;
  }
}

TEST(UsageReportTask, MenuScreen) {
  UsageRun t;
  EXPECT_THROW(t.Run(""), InputEnded);
  EXPECT_EQ(CheckText(t.station.console, 9, 27, "-Print the TapeBank Usage Report.", 0, 3), "");
  EXPECT_EQ(CheckText(t.station.console, 10, 27, "-Main Menu", 4, 3), "");
  EXPECT_EQ(CheckText(t.station.console, 10, 24, "Q", 4, 3), "");
}

TEST(UsageReportTask, PrintingScreen) {
  UsageRun t;
  // An empty file makes the task fail after it has drawn this screen, which leaves the screen
  // there to be checked.
  t.dir.Write("TB_USAGE.RPT", "");
  EXPECT_THROW(t.Run("PY"), Error);
  EXPECT_EQ(CheckText(t.station.console, 11, 26, "Printing the USAGE REPORT...", 15, 4), "");
}

TEST(UsageReportTask, MissingOrEmptyFileGoesToTheErrorWindow) {
  struct Case {
    bool present;
    int error;
    std::string printed;
  };
  // A missing file fails before anything is printed; an empty one fails at its first read, when
  // the header is already out.
  const Case cases[] = {{false, err::FileNotFound, ""}, {true, err::InputPastEnd, Header(1)}};
  for (const Case& c : cases) {
    UsageRun t;
    if (c.present) t.dir.Write("TB_USAGE.RPT", "");
    int error = 0;
    try {
      t.Run("PY");
    } catch (const Error& e) {
      error = e.number();
    }
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(t.station.app.trap, ErrorTrap::General);
    EXPECT_EQ(t.station.printer.output, c.printed);
  }
}

TEST(UsageReportTask, PrinterTestComesBeforeThePassword) {
  UsageRun t;
  t.station.printer.status = 95;
  int error = 0;
  try {
    t.Run("PY");
  } catch (const Error& e) {
    error = e.number();
  }
  EXPECT_EQ(error, err::DeviceUnavailable);
  EXPECT_EQ(t.station.app.trap, ErrorTrap::General);
  // The password with its Enter is 5 keys, P and Y make 7: all are still waiting.
  EXPECT_EQ(t.station.keyboard.Left(), 7u);  // not a key read
}

}  // namespace
}  // namespace tb
