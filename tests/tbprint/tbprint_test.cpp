/*
 * Runs tbprint within the test process, with strings for standard input, output and error, and
 * checks the exit status, the texts and the files written. The first tests take the --text, --pdf
 * and --png options; the TbprintDelivery tests take --deliver and --status, whose one-line answer
 * goes to standard output even when the work fails. PAPERSIZE belongs to the whole process, so a
 * test that sets it unsets it again at its end.
 */
#include "tbprint/tbprint.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "pages/pages.h"
#include "platform/core/error.h"
#include "tests/support/fakes.h"
#include "tests/support/printed_pdf.h"

namespace tb::tbprint {
namespace {

using testing::StationDir;

// Two jobs back to back, as a printer file holds them: a page, then a closing form feed.
const std::string kCapture = "KVMZ TapeBank Pull List A-MON.\r\n \xF1" "1200\r\n\f\f\r\n";

// The status is 0 for success, 2 for a wrong command line, and otherwise 1 or an error number.
// With "--pdf -" the out string holds the bytes of the PDF itself.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// The arguments leave out the program's name. Input that is not given counts as an empty standard
// input, so a test that names no FILE does not wait for a terminal.
Outcome Tbprint(const std::vector<std::string>& args, const std::string& input = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status =
      program::Run(kProgram, Settings{}, args, {in, out, err}, ParseCommandLine, Print);
  return {status, out.str(), err.str()};
}

TEST(Tbprint, WrongCommandLinesGetTheUsage) {
  struct Case {
    std::vector<std::string> args;
    std::string problem;
  };
  for (const Case& c : std::vector<Case>{{{"--pdf"}, "--pdf needs a file name"},
                                         {{"--png"}, "--png needs a folder"},
                                         {{"--pdf", "a.pdf", "--text"}, "one of --pdf, --png and --text only"},
                                         {{"--colour"}, "unknown option --colour"},
                                         {{"a", "b"}, "one FILE only"}}) {
    const Outcome o = Tbprint(c.args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "tbprint: " + c.problem +
                         "\nusage: tbprint [--pdf OUT.pdf | --png DIR | --text] [FILE]\n"
                         "Try 'tbprint --help' for more information.\n");
  }
}

TEST(Tbprint, AFileThatCannotBeReadIsToldAndNothingIsWritten) {
  StationDir station;
  const std::string missing = (station.Path() / "no-such.prn").string();
  // The output folder stands, so the missing input is the only thing wrong, and the absent out.pdf
  // shows that no empty document is left behind.
  const Outcome o = Tbprint({"--pdf", (station.Path() / "out.pdf").string(), missing});
  EXPECT_EQ(o.status, err::FileNotFound);
  EXPECT_EQ(o.err, "tbprint: File not found (error 53): " + missing + "\n");
  EXPECT_FALSE(station.Has("out.pdf"));
}

// A FIFO or a device is refused at once, never waited on nor read without end.
TEST(Tbprint, AFileThatIsNoRegularFileIsRefusedAtOnce) {
  StationDir station;
  const std::string fifo = (station.Path() / "LPT1.FIFO").string();
  const std::string zero = (station.Path() / "ZERO.PRN").string();
  // Nobody opens this FIFO for writing, so an ordinary open for reading would block and the test
  // would hang instead of failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", zero);
  for (const std::string& name : {fifo, zero}) {
    const Outcome o = Tbprint({"--pdf", (station.Path() / "out.pdf").string(), name});
    EXPECT_EQ(o.status, err::PathFileAccessError) << name;
    // Compared only up to "is a", which leaves open the word for the kind of file.
    EXPECT_NE(o.err.find(name + " is a"), std::string::npos) << o.err;
  }
  EXPECT_FALSE(station.Has("out.pdf"));
}

TEST(Tbprint, TextPreviewIsTheDefault) {
  const Outcome o = Tbprint({}, kCapture);
  EXPECT_EQ(o.status, 0);
  EXPECT_NE(o.out.find("page 1 ===="), std::string::npos);
  // The carriage returns are gone, the form feed is spelled out, and byte F1 comes out as ±, its
  // character in code page 437.
  EXPECT_NE(o.out.find("KVMZ TapeBank Pull List A-MON.\n ±1200\n<form feed>\npage 2 "), std::string::npos);
  // "-" stands for standard input, and must give the same as naming no file at all.
  EXPECT_EQ(Tbprint({"--text", "-"}, kCapture).out, o.out);
}

TEST(Tbprint, APdfOfTheWholeStreamToAFileOrStandardOutput) {
  StationDir station;
  // Each capture gives two pages: the first form feed ends the printed page, the second ends a
  // blank one. The CR LF after it falls on page 3, where the second job starts. The CR LF at the
  // very end prints nothing, so there is no fifth page.
  station.Write("printer.txt", kCapture + kCapture);
  ::setenv("PAPERSIZE", "letter", 1);
  EXPECT_EQ(Tbprint({"--pdf", (station.Path() / "day.pdf").string(),
                     (station.Path() / "printer.txt").string()})
                .status,
            0);
  const testing::PrintedPdf pdf = testing::ReadPrintedPdf(station.Read("day.pdf"));
  ASSERT_EQ(pdf.pages.size(), 4u);  // each job's page and the blank sheet of its closing form feed
  // The closing form feed's line end moved the paper on a line before the second job.
  EXPECT_EQ(pdf.pages[2].lines, (std::vector<std::string>{"", "KVMZ TapeBank Pull List A-MON.", " ±1200"}));
  EXPECT_TRUE(pdf.pages[3].lines.empty());
  // Letter paper is 8.5 inches wide, and 8.5 times 72 points is 612.
  EXPECT_EQ(pdf.width, 612);

  const Outcome piped = Tbprint({"--pdf", "-"}, kCapture);
  EXPECT_EQ(piped.status, 0);
  EXPECT_EQ(testing::ReadPrintedPdf(piped.out).pages.size(), 2u);
  ::unsetenv("PAPERSIZE");
}

TEST(Tbprint, PngPagesInAFolder) {
  StationDir station;
  std::filesystem::create_directory(station.Path() / "pages");
  EXPECT_EQ(Tbprint({"--png", (station.Path() / "pages").string()}, kCapture).status, 0);
  // A PNG file starts with the byte 89 hex, so the three letters are taken from position 1.
  EXPECT_EQ(station.Read("pages/page-001.png").substr(1, 3), "PNG");
  EXPECT_TRUE(station.Has("pages/page-002.png"));
  EXPECT_FALSE(station.Has("pages/page-003.png"));
}

// One rule for every output folder: it must stand; none is made, nothing is written.
TEST(Tbprint, AnOutputFolderThatDoesNotStandIsRefusedAndNothingIsMade) {
  StationDir station;
  station.Write("plain.txt", "");
  const std::string no = (station.Path() / "no").string();
  const std::string plain = (station.Path() / "plain.txt").string();
  struct Case {
    std::vector<std::string> args;
    // The folder the message must name: for --png the argument itself, for --pdf the folder the
    // file would lie in, so "no/day.pdf" is reported as "no".
    std::string folder;
  } cases[] = {
      {{"--png", no + "/pages"}, no + "/pages"},
      {{"--png", plain}, plain},
      {{"--pdf", no + "/day.pdf"}, no},
  };
  for (const Case& c : cases) {
    const Outcome o = Tbprint(c.args, kCapture);
    EXPECT_EQ(o.status, err::PathNotFound) << c.folder;
    EXPECT_EQ(o.err, "tbprint: Path not found (error 76): " + c.folder + " is no folder\n");
  }
  EXPECT_EQ(station.Files(), std::vector<std::string>{"plain.txt"});
}

// A flood of form feeds makes no document of empty pages: refused at the blank page past the
// bound, the file not written, a printer's job not delivered.
TEST(Tbprint, AFloodOfBlankPagesIsRefused) {
  StationDir station;
  // "x" and its form feed make page 1, and the 100 form feeds after it make the blank pages 2 to
  // 101, which are still accepted. The page numbers and messages below spell the bound out, so a
  // change to the constant has to be followed here.
  const std::string bound(pages::kMaxBlankSheetsInARow, '\f');
  const Outcome atTheBound = Tbprint({"--text"}, "x\f" + bound);
  EXPECT_EQ(atTheBound.status, 0);
  EXPECT_NE(atTheBound.out.find("\npage 101 ="), std::string::npos);
  EXPECT_EQ(atTheBound.out.find("\npage 102 ="), std::string::npos);

  const std::string flood = "x\f" + std::string(1 << 20, '\f');
  const std::string pdf = (station.Path() / "day.pdf").string();
  const Outcome refused = Tbprint({"--pdf", pdf}, flood);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "tbprint: more than 100 blank pages in a row: a flood of form feeds, not drawn\n");
  EXPECT_FALSE(station.Has("day.pdf"));

  std::filesystem::create_directory(station.Path() / "pdf");
  // The same flood through --deliver gives DeviceFault instead of 1, and the reason goes to
  // standard output without the "tbprint: " in front.
  const Outcome job = Tbprint({"--deliver", "tbutil", "pdf:" + (station.Path() / "pdf").string()}, flood);
  EXPECT_EQ(job.status, err::DeviceFault);
  EXPECT_EQ(job.out, "more than 100 blank pages in a row: a flood of form feeds, not drawn\n");
  EXPECT_TRUE(std::filesystem::is_empty(station.Path() / "pdf"));
}

// Drawn page by page, the document still takes its title from the first line printed.
TEST(Tbprint, APdfIsTitledByTheFirstLinePrinted) {
  StationDir station;
  const std::string pdf = (station.Path() / "day.pdf").string();
  // The first form feed leaves page 1 blank, so the title has to come from page 2, with its
  // leading spaces dropped and the inner run of three made one. With the two pages of kCapture
  // that makes four.
  ASSERT_EQ(Tbprint({"--pdf", pdf}, "\f\r\n  KVMZ   Pull List\r\n\f" + kCapture).status, 0);
  // Needs the pdfinfo command on the machine; the spaces after "Title:" in the check are its
  // column layout.
  const std::string info = testing::OutputOf("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("Title:           KVMZ Pull List\n"), std::string::npos) << info;
  EXPECT_EQ(testing::ReadPrintedPdf(station.Read("day.pdf")).pages.size(), 4u);
}

// --deliver and --status: the work a printing program's pdf: or cups: printer hands over (the
// queues are tried against a real scheduler in tests/page_printer and the programs' tests).
TEST(TbprintDelivery, AJobBecomesOneDocumentAndTheLineSaysWhere) {
  StationDir station;
  const std::string pdf = (station.Path() / "pdf").string();
  std::filesystem::create_directory(pdf);
  // The literal is split after \xF1 because a hex escape takes in every hex digit that follows, so
  // the digits of 1200 would become part of it.
  const Outcome o = Tbprint({"--deliver", "PICKPRT", "pdf:" + pdf}, "KVMZ TapeBank Pull List A-MON.\r\n \xF1" "1200\r\n\f");
  EXPECT_EQ(o.status, 0);
  ASSERT_TRUE(o.out.starts_with(pdf + "/PICKPRT-") && o.out.ends_with(".pdf\n")) << o.out;
  // Cuts the line end off the answer, which leaves the path of the document.
  const std::string file = o.out.substr(0, o.out.size() - 1);
  EXPECT_EQ(testing::ReadPrintedPdf(station.Read(file)).pages[0].lines,
            (std::vector<std::string>{"KVMZ TapeBank Pull List A-MON.", " ±1200"}));
  EXPECT_EQ(o.err, "");

  // tbutil's closing form feed strikes nothing: no document, an empty line.
  EXPECT_EQ(Tbprint({"--deliver", "tbutil", "pdf:" + pdf}, "\f\r\n").out, "\n");
  // Still one file: the tbutil job added nothing to the PICKPRT document.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pdf), {}), 1);
}

TEST(TbprintDelivery, AFailureIsTheErrorNumberAndTheLineSaysWhy) {
  StationDir station;
  const std::string pdf = (station.Path() / "pdf").string();
  const std::string gone = (station.Path() / "gone").string();
  std::filesystem::create_directory(pdf);
  // Each row has a single thing wrong: a good paper size with a missing folder, then a good folder
  // with an unknown paper size. A missing folder is error 68 here, not the 76 that --png and --pdf
  // give.
  struct Case {
    std::string target;
    const char* paper;
    int status;
    std::string out;
  } cases[] = {
      {"pdf:" + gone, "a4", 68, "pdf:" + gone + " is no folder\n"},
      {"pdf:" + pdf, "no-such-paper", 25, "unknown paper size \"no-such-paper\" (PAPERSIZE or /etc/papersize)\n"},
  };
  for (const Case& c : cases) {
    ::setenv("PAPERSIZE", c.paper, 1);
    const Outcome o = Tbprint({"--deliver", "tbutil", c.target}, "AS-RUN LOG\f");
    EXPECT_EQ(o.status, c.status) << c.target;
    EXPECT_EQ(o.out, c.out);
  }
  ::unsetenv("PAPERSIZE");
  EXPECT_TRUE(std::filesystem::is_empty(pdf));
}

TEST(TbprintDelivery, TheStatusByteOfAFolder) {
  StationDir station;
  std::filesystem::create_directory(station.Path() / "pdf");
  // The answer is a decimal number on a line of its own. The two values differ by 32, a single
  // bit: 223 for a folder that stands, 255 for one that does not.
  EXPECT_EQ(Tbprint({"--status", "pdf:" + (station.Path() / "pdf").string()}).out, "223\n");
  EXPECT_EQ(Tbprint({"--status", "pdf:" + (station.Path() / "gone").string()}).out, "255\n");
}

// Either option refuses to be mixed with others, and a target without a known prefix is turned
// down as a usage error, with status 2, before any printing is tried. The usage text is the same
// as above and does not list these two options.
TEST(TbprintDelivery, WrongCommandLinesGetTheUsage) {
  struct Case {
    std::vector<std::string> args;
    std::string problem;
  };
  for (const Case& c : std::vector<Case>{{{"--deliver", "PICKPRT"}, "--deliver PROGRAM TARGET stands alone"},
                                         {{"--deliver", "PICKPRT", "pdf:a", "b"}, "--deliver PROGRAM TARGET stands alone"},
                                         {{"--status"}, "--status TARGET stands alone"},
                                         {{"--pdf", "a.pdf", "--status", "pdf:"}, "--status TARGET stands alone"},
                                         {{"--deliver", "PICKPRT", "/dev/lp0"}, "TARGET is pdf:DIR or cups:QUEUE, not /dev/lp0"},
                                         {{"--status", "LPT1.PRN"}, "TARGET is pdf:DIR or cups:QUEUE, not LPT1.PRN"}}) {
    const Outcome o = Tbprint(c.args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "tbprint: " + c.problem +
                         "\nusage: tbprint [--pdf OUT.pdf | --png DIR | --text] [FILE]\n"
                         "Try 'tbprint --help' for more information.\n");
    // Standard output is where the answer line of --deliver and --status goes, so a usage error
    // must leave it empty.
    EXPECT_EQ(o.out, "");
  }
}

}  // namespace
}  // namespace tb::tbprint
