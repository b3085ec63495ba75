/*
 * Checks the CSV and the printed report made from a reconciled day, down to single bytes. Each
 * test builds a day with Reconciled from lists and as-run records, passes it to ReconciliationCsv
 * or PrintReport and compares the text, with a MemoryPrinter catching the report. Expected rows
 * also rest on fixture values the tests leave alone, such as VTR 2 and a 30-second duration. The
 * paging test finds lines by index, so a line added to a heading moves the indexes below it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "reconcile/reconcile_csv.h"
#include "reconcile/report.h"
#include "tests/reconcile/reconcile_fixture.h"
#include "tests/support/csv_table.h"
#include "tests/support/fakes.h"
#include "tests/support/station_records.h"

namespace tb::reconcile {
namespace {

using namespace testing;

const std::string kRule(78, '-');
const std::string kHeading = "L  Rec Schedule Actual   Title            No.   VTR  Remarks";

TEST(ReconciliationCsv, EveryColumnOfEveryKindOfRow) {
  PlayFields late;
  late.cassette = "1000";
  // Time bytes are BCD with seconds first, then minutes and hours: 12 00 08 is 08:00:12. A
  // duration puts frames in front, so 05 30 00 00 reads 00:00:30:05.
  late.scheduled = {0x00, 0x00, 0x08};
  late.actual = {0x12, 0x00, 0x08};
  late.duration = {0x05, 0x30, 0x00, 0x00};
  PlayFields promo;
  promo.cassette = "3000";
  promo.title = "PROMO";
  // FFh in all three bytes stands for no scheduled time, and the CSV cell stays empty.
  promo.scheduled = {0xFF, 0xFF, 0xFF};
  promo.actual = {0x00, 0x30, 0x12};
  promo.duration = {0x10, 0x15, 0x00, 0x00};
  promo.vtr = 4;
  // The DOS byte 82h in the title must come out as é, and the comma and quotes must survive CSV
  // quoting. The second date record makes the promo the fifth log record, hence 5 in its record
  // column, while listed carts show their record number in the list.
  DayReconciliation d = Reconciled(
      {{'A', {Event(1, "CAF\x82, \"LIVE\"", 60), Cart(2, "1000", Time{8, 0, 0}), Cart(3, "1001")}},
       {'B', {Event(1, "NOON", 0), Cart(2, "2000", Time{12, 0, 0})}}},
      {DateRecord(0x03, 0x15, 0x91), Play(late), Aired("1001", {}, Time{8, 0, 42}, 0x31),
       DateRecord(0x03, 0x15, 0x91), Play(promo)});

  const std::string csv = ReconciliationCsv(d.schedule, d.log, d.result);
  EXPECT_EQ(ReadCsv(csv),
            (CsvTable{{"status", "list", "record", "cassette", "title", "scheduled", "aired",
                       "offset_s", "duration", "vtr", "error"},
                      {"late", "A", "2", "1000", "CAFé, \"LIVE\"", "08:00:00", "08:00:12", "12",
                       "00:00:30:05", "2", ""},
                      {"fault", "A", "3", "1001", "CAFé, \"LIVE\"", "", "08:00:42", "",
                       "00:00:30:00", "2", "SKIPPED"},
                      {"missed", "B", "2", "2000", "NOON", "12:00:00", "", "", "", "", ""},
                      {"unscheduled", "", "5", "3000", "PROMO", "", "12:30:00", "",
                       "00:00:15:10", "4", ""}}));
  // Every row ends with CR LF, and no line end stands alone.
  EXPECT_EQ(csv.rfind("status,list,record,cassette,title,scheduled,aired,offset_s,duration,vtr,"
                      "error\r\n",
                      0),
            0u);
  std::size_t ends = 0;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    if (csv[i] == '\n') {
      EXPECT_EQ(csv[i - 1], '\r') << "at " << i;
    }
    ends += csv[i] == '\n';
  }
  // The header and four rows.
  EXPECT_EQ(ends, 5u);
}

TEST(ReconciliationCsv, AFormulaTitleIsTextAnOffsetANumber) {
  DayReconciliation d = Reconciled({{'A', {Event(1, "=2+3", 60), Cart(2, "1000", Time{8, 0, 0})}}},
                                   {Aired("1000", Time{8, 0, 0}, Time{7, 59, 40})});
  const std::string csv = ReconciliationCsv(d.schedule, d.log, d.result);
  // A title starting with = gets an apostrophe in front so that a spreadsheet takes it as text.
  // The offset -20 begins with a minus sign but must stay bare to remain a number.
  EXPECT_NE(csv.find("\r\nearly,A,2,1000,'=2+3,08:00:00,07:59:40,-20,"), std::string::npos) << csv;
}

// A Friday's log against Monday's lists: one of each exception and one cart that aired.
DayReconciliation OneOfEach() {
  // 1000 is 95 s late, 1001 carries an error code, 1002 is 20 s early, 1003 has no play, 1004 airs
  // after 1002, and 4000 is in no list.
  return Reconciled(
      {{'A',
        {Event(1, "MORNING NEWS", 60), Cart(2, "1000", Time{8, 0, 0}), Cart(3, "1001"),
         Event(4, "WEATHER", 30), Cart(5, "1002", Time{8, 30, 0}), Cart(6, "1003"),
         Cart(7, "1004")}}},
      {DateRecord(0x03, 0x15, 0x91), Aired("1000", Time{8, 0, 0}, Time{8, 1, 35}),
       Aired("1001", {}, Time{8, 2, 5}, 0x00, 0x11), Aired("1002", Time{8, 30, 0}, Time{8, 29, 40}),
       Aired("1004", {}, Time{8, 30, 10}), Aired("4000", Time{9, 0, 0}, Time{9, 0, 3})});
}

TEST(ReconciliationReport, PrintedByteForByte) {
  DayReconciliation d = OneOfEach();
  // The unscheduled play's title is the fixture's own.
  const std::string promo = "PROMO";
  // Index 5 is the play of 4000, since the date record is index 0. The report counts from 1 and
  // prints it as 6.
  std::copy(promo.begin(), promo.end(), d.log[5].begin() + asrun::kTitle);
  // Blanks the rest of the 16-byte title, so no fixture text is left behind PROMO.
  std::fill(d.log[5].begin() + asrun::kTitle + 5, d.log[5].begin() + asrun::kTitle + 16, ' ');
  d.log[5][asrun::kVtr] = 1;
  MemoryPrinter printer;
  PrintReport(printer, d);
  // The date record is not counted as a play, so six log records give 5 plays. The unscheduled
  // play is not among the 5 carts.
  EXPECT_EQ(printer.output,
            PrinterLines({
                "",
                "RECONCILIATION  -  MON  -  Log Date: 03-15-91",
                "*** The log is dated FRI 03-15-91, not MON: compared all the same ***",
                "",
                kRule,
                kHeading,
                kRule,
                "",
                "Late: more than 10 seconds after the scheduled time --------------------------",
                "",
                "A    2 08:00:00 08:01:35 MORNING NEWS     #1000  2   +95 s",
                "",
                "Early: more than 10 seconds before the scheduled time ------------------------",
                "",
                "A    5 08:30:00 08:29:40 WEATHER          #1002  2   -20 s",
                "",
                "Fault: played with an error code ---------------------------------------------",
                "",
                "A    3          08:02:05 MORNING NEWS     #1001  2   SERVO UNLOCK - TITLE",
                "",
                "Missed: scheduled, never played ----------------------------------------------",
                "",
                "A    6                   WEATHER          #1003",
                "",
                "Unscheduled: played, in no list ----------------------------------------------",
                "",
                "     6 09:00:00 09:00:03 PROMO            #4000  1",
                "",
                "Aired:             1",
                "Late:              1",
                "Early:             1",
                "Fault:             1",
                "Missed:            1",
                "Unscheduled:       1",
                "5 carts scheduled, 5 plays in the log.",
            }) + "\f\r\n");
  EXPECT_EQ(printer.opens, 2) << "the closing form feed goes through a channel of its own";
}

// The printed lines, split at CR LF.
std::vector<std::string> Lines(const std::string& printed) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // Each pass finds the next CR LF and steps over it. Text after the last one is dropped, and a
  // form feed sent with its own line end becomes the line "\f".
  for (std::size_t end; (end = printed.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(printed.substr(at, end - at));
  return lines;
}

TEST(ReconciliationReport, PagesAndTheirHeadings) {
  // Carts that all went missed: after the heading (4 counted lines) and the section's three,
  // the 54th missed line fills the page.
  auto missedDay = [](int carts, std::vector<asrun::Record> log) {
    // The event is record 1, so cart c is record c + 2 with cassette 1000 + c. The carts have no
    // scheduled time and the logs passed in hold no plays, so all go missed.
    std::vector<std::string> records = {Event(1, "LONG BREAK", 0)};
    for (int c = 0; c < carts; ++c) records.push_back(Cart(c + 2, std::to_string(1000 + c)));
    return Reconciled({{'A', records}}, log);
  };
  MemoryPrinter printer;
  PrintReport(printer, missedDay(70, {DateRecord(0x03, 0x18, 0x91)}));
  std::vector<std::string> lines = Lines(printer.output);
  ASSERT_GT(lines.size(), 70u);
  EXPECT_EQ(lines[1], "RECONCILIATION  -  MON  -  Log Date: 03-18-91") << "a Monday: no warning";
  EXPECT_EQ(lines[2], "");
  // Nine lines come before the first missed row, so row n, counted from 0, is at 9 + n. Row 53 is
  // record 55 with cassette 1053.
  EXPECT_EQ(lines[9 + 53], "A   55                   LONG BREAK       #1053");
  EXPECT_EQ(lines[9 + 54], "\f");
  EXPECT_EQ(lines[9 + 55], "Page # 2 - MON - Log Date: 03-18-91");
  EXPECT_EQ(lines[9 + 56], kRule);
  EXPECT_EQ(lines[9 + 57], kHeading);
  EXPECT_EQ(lines[9 + 59], "A   56                   LONG BREAK       #1054");

  // The counts stay together: 50 lines leave too little room for them on page 1.
  MemoryPrinter counts;
  PrintReport(counts, missedDay(50, {}));
  lines = Lines(counts.output);
  ASSERT_GT(lines.size(), 69u);
  EXPECT_EQ(lines[1], "RECONCILIATION  -  MON  -  no log date");
  EXPECT_EQ(lines[9 + 49], "A   51                   LONG BREAK       #1049");
  // Four more rows would fit here, but the counts take seven lines.
  EXPECT_EQ(lines[9 + 50], "\f");
  EXPECT_EQ(lines[9 + 51], "Page # 2 - MON");
  EXPECT_EQ(lines[9 + 56], "Aired:             0");

  MemoryPrinter clean;
  PrintReport(clean, Reconciled({{'A', {Event(1, "E", 0), Cart(2, "1000", Time{8, 0, 0})}}},
                                {Aired("1000", Time{8, 0, 0}, Time{8, 0, 1})}, 10, "FRI"));
  lines = Lines(clean.output);
  // The log has no date record, yet the heading shows a date, unlike the empty log above. FRI
  // agrees with that date, so no warning line pushes the text below down by one.
  EXPECT_EQ(lines[1], "RECONCILIATION  -  FRI  -  Log Date: 03-15-91");
  ASSERT_GT(lines.size(), 9u);
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "No exceptions: every scheduled cart aired cleanly.");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "Aired:             1");
}

TEST(ReconciliationReport, TitlesAndCassettesCannotMoveThePaper) {
  // A list's event title and a play's title, cassette number and VTR byte with control bytes:
  // each prints as a blank, so the report keeps its one closing form feed.
  asrun::Record stray = Aired("40\f0", Time{9, 0, 0}, Time{9, 0, 3});
  const std::string title = "\fPRO\x1bMO\r\n\x7f";
  std::copy(title.begin(), title.end(), stray.begin() + asrun::kTitle);
  // The form feed byte itself. The row expected below ends at the cassette number, with no
  // trailing blank for it.
  stray[asrun::kVtr] = 0x0C;
  DayReconciliation d =
      Reconciled({{'A', {Event(1, "\f\fNEWS\x1b\x0e\xb3", 60), Cart(2, "1000", Time{8, 0, 0})}}},
                 {stray});
  MemoryPrinter printer;
  PrintReport(printer, d);
  std::vector<std::string> lines = Lines(printer.output);
  // B3h is no control byte and goes to the printer unchanged.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "A    2 08:00:00            NEWS  \xb3        #1000"),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "     1 09:00:00 09:00:03  PRO MO          #40 0"),
            lines.end());
  // The day fits on one page, so the closing form feed is the only one. A raw one from the list or
  // the play would raise the count.
  EXPECT_EQ(std::count(printer.output.begin(), printer.output.end(), '\f'), 1);
}

}  // namespace
}  // namespace tb::reconcile
