/*
 * Checks the CSV export of the as-run log at three levels: quoting of a single row, conversion of
 * log records to rows, and the whole program run against a temporary station directory. Most
 * results are parsed back with ReadCsv, so they are compared as field values; the quoting tests
 * also compare the raw text. The program tests go through AsRunCsvRun, which holds the directory
 * and the captured output and error streams.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "asrun/asrun_fields.h"
#include "asruncsv/asrun_csv.h"
#include "asruncsv/csv_row.h"
#include "asruncsv/run_asruncsv.h"
#include "tests/support/csv_table.h"
#include "tests/support/fakes.h"
#include "tests/support/station_records.h"

namespace tb::asruncsv {
namespace {

using namespace testing;

TEST(CsvRow, FieldsComeBackAsWritten) {
  // These fields hold what could break a row apart: commas, quotes, CR LF, and a CR or LF alone.
  // The row of two empty fields must still come back as two fields.
  const std::vector<std::vector<std::string>> rows = {
      {"aired", "A", "12", "1234"},
      {"a,b", "say \"hi\"", "two\r\nlines", "", "lone\rCR", "lone\nLF"},
      {"", ""},
      {"\"", ",", " blanks kept "},
  };
  for (const std::vector<std::string>& fields : rows) {
    std::string row = csv::Row(fields);
    // Stops the test here if the row is too short, because size() - 2 would wrap round and substr
    // would throw.
    ASSERT_GE(row.size(), 2u);
    EXPECT_EQ(row.substr(row.size() - 2), "\r\n");
    EXPECT_EQ(ReadCsv(row), CsvTable{fields}) << row;
  }
  // Only the fields that need it are quoted.
  EXPECT_EQ(csv::Row(std::vector<std::string>{"a", "b,c", "\"", ""}), "a,\"b,c\",\"\"\"\",\r\n");
}

TEST(CsvRow, AFormulaIsWrittenAsTextANumberAsANumber) {
  // A spreadsheet shows a cell that starts with an apostrophe as the text after it.
  struct Case {
    std::string field;
    std::string written;  // as it stands in the row
  };
  // The apostrophe goes in front when the field starts with =, +, -, @, tab or CR and is not a
  // plain number. So -2+3 and a lone minus get one although they begin like numbers. Where the
  // field also needs quoting, the apostrophe goes inside the quotes, as in the CR and HYPERLINK
  // cases; a tab alone needs no quotes.
  const Case formulas[] = {
      {"=1+2*3+40", "'=1+2*3+40"},
      {"+SUM(A1:A9)", "'+SUM(A1:A9)"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\t=1+2", "'\t=1+2"},
      {"\r=1+2", "\"'\r=1+2\""},
      {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
      {"-", "'-"},
  };
  for (const Case& c : formulas) {
    const std::string row = csv::Row(std::vector<std::string>{c.field, "x"});
    EXPECT_EQ(row, c.written + ",x\r\n") << c.field;
    // The apostrophe is part of the stored field, so a plain CSV reader gets it back too.
    EXPECT_EQ(ReadCsv(row), (CsvTable{{"'" + c.field, "x"}})) << c.field;
  }
  // A signed number stays a number, and an equals sign past the first character is harmless to a
  // spreadsheet, so these pass unchanged.
  const std::vector<std::string> plain = {"-12", "+3.5", "-0.25", "1000", "a=1+2", ""};
  for (const std::string& number : plain) {
    EXPECT_EQ(csv::Row(std::vector<std::string>{number, "x"}), number + ",x\r\n");
  }
}

// The log date carries forward: a record without a date of its own takes the last one seen, and
// the closing FFh date record leaves it at 03-16-05. Date records get rows and numbers like plays,
// with the play columns empty.
TEST(AsRunCsv, EveryRecordFieldByField) {
  PlayFields full;
  full.scheduled = {0x05, 0x00, 0x10};
  full.actual = {0x07, 0x00, 0x10};
  // The comma and quotes make this title need CSV quoting as well as conversion from code page
  // 437.
  full.title = "CAF\x82, \"LIVE\"";  // code page 437 e acute
  // The CSV shows the four bytes in reverse, 01:02:30:29, with the hours and frames that the
  // printed line leaves out.
  full.duration = {0x29, 0x30, 0x02, 0x01};
  full.cassette = "1234";
  full.vtr = 3;
  full.date = {0x15, 0x03, 0x91};

  PlayFields untimed;  // no scheduled time, two errors, no date of its own
  untimed.scheduled = {0xFF, 0xFF, 0xFF};
  untimed.kind = 0x11;
  // Zero is a real error code with the text SERVO UNLOCK, so it must not be treated as no error.
  untimed.error1 = 0x00;
  untimed.error2 = 0x11;
  untimed.vtr = 0;

  PlayFields odd;  // no actual time, an error code without a text, a later date
  odd.actual = {0xFF, 0xFF, 0xFF};
  odd.error1 = 0x5A;
  // Bytes run day, month, year. The CSV keeps the year's leading zero, 05, where the printed
  // listing shows 5.
  odd.date = {0x16, 0x03, 0x05};
  odd.title = "";
  odd.cassette = " 77";

  std::vector<asrun::Record> log = {DateRecord(0x03, 0x15, 0x91), Play(full), Play(untimed),
                                    Play(odd), DateRecord(0xFF, 0xFF, 0xFF)};
  const CsvTable expected = {
      {"log_date", "record", "kind", "scheduled", "aired", "cassette", "title", "duration", "vtr",
       "error1", "error2"},
      {"03-15-91", "1", "F0h", "", "", "", "", "", "", "", ""},
      {"03-15-91", "2", "00h", "10:00:05", "10:00:07", "1234", "CAFé, \"LIVE\"", "01:02:30:29",
       "3", "", ""},
      {"03-15-91", "3", "11h", "", "08:00:12", "1234", "NEWS OPEN", "00:00:30:00", "0",
       "SERVO UNLOCK", "TITLE"},
      {"03-16-05", "4", "00h", "08:00:00", "", " 77", "", "00:00:30:00", "2", "ERROR 5Ah", ""},
      {"03-16-05", "5", "F0h", "", "", "", "", "", "", "", ""},
  };
  EXPECT_EQ(ReadCsv(HeaderRow() + LogRows(log)), expected);
}

// Bytes outside BCD must decode the same way in both outputs. 9Fh gives 9 * 10 + 15 = 105 and F9h
// gives 15 * 10 + 9 = 159, with no carry into the next unit.
TEST(AsRunCsv, TimesThatAreNoBcdReadAsOnThePrintout) {
  PlayFields odd;
  odd.scheduled = {0x9F, 0xF9, 0x23};  // seconds 105, minutes 159
  odd.actual = {0x05, 0xA0, 0x08};
  odd.duration = {0x00, 0x30, 0xF9, 0x00};
  const asrun::Record record = Play(odd);
  const std::string printed = asrun::RecordLine(record);
  EXPECT_EQ(printed.substr(0, 20), "23:159:105 08:100:05");
  // LogRows adds no heading, so row 0 is the record itself; columns 3, 4 and 7 are scheduled,
  // aired and duration.
  EXPECT_EQ(ReadCsv(LogRows({record}))[0][3], "23:159:105");
  EXPECT_EQ(ReadCsv(LogRows({record}))[0][4], "08:100:05");
  EXPECT_NE(printed.find(" 159:30 #"), std::string::npos) << printed;
  EXPECT_EQ(ReadCsv(LogRows({record}))[0][7], "00:159:30:00");
}

// Both streams keep growing over repeated runs on one object, so a test that runs twice has to
// clear out in between.
struct AsRunCsvRun {
  StationDir dir;
  std::ostringstream out, err;
  int Run(const std::vector<std::string>& args) {
    std::istringstream in;
    return program::Run(kProgram, dir.Settings(), args, {in, out, err}, ParseFiles, WriteCsv);
  }
};

TEST(RunAsRunCsv, TheMachinesLogOrTheFilesNamed) {
  AsRunCsvRun t;
  std::filesystem::create_directory(t.dir.Path() / "ASRUN");
  t.dir.Write("drive-b/ASRUN.LOG", LogBytes({DateRecord(0x03, 0x15, 0x91), Play("1000")}));
  t.dir.Write("ASRUN/MONDAY.LOG", LogBytes({Play("2000")}));
  t.dir.Write("EMPTY.LOG", "");

  ASSERT_EQ(t.Run({}), 0) << t.err.str();
  CsvTable rows = ReadCsv(t.out.str());
  // The heading, the date record and the play.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2][5], "1000");

  t.out.str("");
  ASSERT_EQ(t.Run({"ASRUN/MONDAY.LOG", "EMPTY.LOG", (t.dir.DriveB() / "ASRUN.LOG").string()}), 0);
  rows = ReadCsv(t.out.str());
  // The heading, one play from MONDAY.LOG, nothing from the empty file, and two records from drive
  // B. Record numbers start again in each file, which is why the last row is number 2.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1][1] + "/" + rows[1][5], "1/2000");
  EXPECT_EQ(rows[3][1] + "/" + rows[3][5], "2/1000");
  EXPECT_EQ(t.err.str(), "");
}

// GOOD.LOG comes first in two cases, yet the output must stay empty: no row may be written before
// each named log has been read.
TEST(RunAsRunCsv, ALogThatCannotBeReadLeavesTheOutputEmpty) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;  // how the message starts
  };
  const Case cases[] = {
      {{"GOOD.LOG", "MISSING.LOG"}, 53, "ASRUNCSV: File not found (error 53): MISSING.LOG\n"},
      {{"GOOD.LOG", "SHORT.LOG"}, 62,
       "ASRUNCSV: Input past end of file (error 62): SHORT.LOG ends in a partial record (63 of "
       "64 bytes)\n"},
      {{"drive-b"}, 75, "ASRUNCSV: Path/File access error (error 75): drive-b "},
      {{}, 53, "ASRUNCSV: File not found (error 53): B:ASRUN.LOG\n"},
  };
  for (const Case& c : cases) {
    AsRunCsvRun t;
    t.dir.Write("GOOD.LOG", LogBytes({Play("1000")}));
    // Dropping one byte leaves 63 of the 64 in a record, which counts as an error instead of being
    // padded or ignored.
    t.dir.Write("SHORT.LOG", LogBytes({Play("1000")}).substr(1));
    EXPECT_EQ(t.Run(c.args), c.status) << c.message;
    EXPECT_EQ(t.out.str(), "");
    EXPECT_EQ(t.err.str().substr(0, c.message.size()), c.message);
  }
  AsRunCsvRun noDrive;
  // remove deletes a directory only when it is empty, which holds here because nothing was written
  // to it. A missing drive gives 71, while a present drive without the log gives 53.
  std::filesystem::remove(noDrive.dir.DriveB());
  EXPECT_EQ(noDrive.Run({}), 71);
  EXPECT_NE(noDrive.err.str().find("(error 71)"), std::string::npos) << noDrive.err.str();
}

TEST(RunAsRunCsv, CommandLine) {
  AsRunCsvRun help;
  EXPECT_EQ(help.Run({"--help"}), 0);
  // rfind with position 0 looks for a match at the start alone, so a result of 0 means the text
  // begins this way.
  EXPECT_EQ(help.out.str().rfind("usage: ASRUNCSV [FILE...]", 0), 0u);
  AsRunCsvRun unknown;
  EXPECT_EQ(unknown.Run({"--fast"}), 2);
  EXPECT_EQ(unknown.out.str(), "");
  EXPECT_EQ(unknown.err.str().rfind("ASRUNCSV: unknown option --fast\nusage:", 0), 0u);
  AsRunCsvRun shortOption;
  EXPECT_EQ(shortOption.Run({"-x"}), 2);
  EXPECT_EQ(shortOption.err.str().rfind("ASRUNCSV: unknown option -x\nusage:", 0), 0u);
  AsRunCsvRun dashed;
  dashed.dir.Write("-odd.LOG", "");
  // The double dash ends the options, so a file name that starts with a dash can follow it.
  EXPECT_EQ(dashed.Run({"--", "-odd.LOG"}), 0) << dashed.err.str();
}

}  // namespace
}  // namespace tb::asruncsv
