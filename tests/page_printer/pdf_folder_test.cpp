/*
 * Checks printing into a folder, where each job that strikes something becomes one PDF named after
 * the program and the time. FolderPrinter puts a PagePrinter on a PdfFolder with a clock that
 * stands still, so names are predictable and jobs of one program compete for the same name; Names
 * lists what has arrived. The folder has to exist before a job ends, so the tests that print make
 * it first. The last test goes from the TB_LPT1 setting through LptPrinter instead.
 */
#include "page_printer/pdf_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/printer/lpt_printer.h"
#include "tests/support/error_of.h"
#include "tests/support/fakes.h"
#include "tests/support/printed_pdf.h"

namespace tb {
namespace {

using testing::ErrorOf;
using testing::Print;
using testing::StationDir;

// 15 March 1991, 08:30:00 local time.
std::time_t Morning() {
  std::tm t{};
  // tm_year counts from 1900 and tm_mon from 0, so 91 and 2 are March 1991.
  t.tm_year = 91;
  t.tm_mon = 2;
  t.tm_mday = 15;
  t.tm_hour = 8;
  t.tm_min = 30;
  // A negative value lets mktime work out whether summer time applies; a fixed one could shift the
  // hour that shows in the file names.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

PagePrinter FolderPrinter(const std::string& dir, const std::string& program = "PICKPRT") {
  return PagePrinter(std::make_unique<PdfFolder>(dir, [] { return Morning(); }), program);
}

std::vector<std::string> Names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  // directory_iterator gives no particular order, so the names are sorted before they are
  // compared.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PdfFolder, EachJobIsOneNewFileNamedByProgramAndTime) {
  StationDir station;
  const std::filesystem::path pdf = station.Path() / "pdf";
  std::filesystem::create_directory(pdf);
  station.Write("pdf/PICKPRT-19910315-083000-3.pdf", "someone else's");
  PagePrinter printer = FolderPrinter(pdf);
  Print(printer, "KVMZ TapeBank Pull List A-MON.\r\n\f");
  auto channel = printer.Open();  // written in pieces, one job all the same
  channel->Write("Pull ");
  channel->Write("Order\r\n\f");
  channel->Close();
  Print(printer, "third\f");
  // The first job takes the bare name and the second adds -2; -3 is taken by the foreign file, so
  // the third job goes on to -4. The bare name sorts last because '-' comes before '.'.
  EXPECT_EQ(Names(pdf), (std::vector<std::string>{"PICKPRT-19910315-083000-2.pdf", "PICKPRT-19910315-083000-3.pdf",
                                                    "PICKPRT-19910315-083000-4.pdf", "PICKPRT-19910315-083000.pdf"}));
  EXPECT_EQ(station.Read("pdf/PICKPRT-19910315-083000-3.pdf"), "someone else's");  // never replaced
  EXPECT_EQ(testing::ReadPrintedPdf(station.Read("pdf/PICKPRT-19910315-083000-2.pdf")).pages[0].lines,
            std::vector<std::string>{"Pull Order"});
  EXPECT_EQ(printer.LastJob().destination, (pdf / "PICKPRT-19910315-083000-4.pdf").string());
  // Counts the bytes written to the channel, "third" and the form feed, not the size of the PDF.
  EXPECT_EQ(printer.LastJob().bytes, 6u);
}

TEST(PdfFolder, AJobThatPrintsNothingMakesNoFile) {
  StationDir station;
  const std::filesystem::path pdf = station.Path() / "pdf";
  std::filesystem::create_directory(pdf);
  PagePrinter printer = FolderPrinter(pdf, "tbutil");
  Print(printer, "\f\r\n");  // the closing form feed
  printer.Open()->Close();   // PICKPRT's help screen
  EXPECT_TRUE(Names(pdf).empty());
}

TEST(PdfFolder, AnUnclosedChannelStillDeliversWhatWasPrinted) {
  StationDir station;
  const std::filesystem::path pdf = station.Path() / "pdf";
  std::filesystem::create_directory(pdf);
  PagePrinter printer = FolderPrinter(pdf, "weird name/..");
  // The channel is a temporary, destroyed at the end of this statement without a Close, so its
  // destruction has to deliver the job.
  printer.Open()->Write("half a page");
  // The blank, the slash and both dots each become an underscore, so the program name adds no step
  // to the path.
  EXPECT_EQ(Names(pdf), std::vector<std::string>{"weird_name___-19910315-083000.pdf"});
}

TEST(PdfFolder, ReadyWhileTheFolderCanBeWrittenIn) {
  StationDir station;
  std::filesystem::create_directory(station.Path() / "pdf");
  station.Write("plain", "");
  // A folder that does not exist and a path that is a plain file both read 255.
  EXPECT_EQ(FolderPrinter(station.Path() / "pdf").Status(), kPrinterReady);
  EXPECT_EQ(FolderPrinter(station.Path() / "missing").Status(), 255);
  EXPECT_EQ(FolderPrinter(station.Path() / "plain").Status(), 255);
}

TEST(PdfFolder, AMissingFolderAtTheEndOfAJobIsAPrinterNotThere) {
  StationDir station;
  const std::filesystem::path pdf = station.Path() / "pdf";
  std::filesystem::create_directory(pdf);
  PagePrinter printer = FolderPrinter(pdf);
  auto channel = printer.Open();
  channel->Write("page\f");
  // remove takes away only an empty directory, so this also relies on nothing being written there
  // before Close, even though a page has already ended.
  std::filesystem::remove(pdf);
  EXPECT_EQ(ErrorOf([&] { channel->Close(); }), err::DeviceUnavailable);
  EXPECT_NE(printer.LastJob().failure.find("pdf:" + pdf.string()), std::string::npos);
  // The failed Close has still closed the channel, so a later write is refused as on any closed
  // file.
  EXPECT_EQ(ErrorOf([&] { channel->Write("more"); }), err::BadFileNameOrNumber);
}

TEST(PdfFolder, TheSettingNamesTheFolderAndTheProgramItsFiles) {
  StationDir station;
  const std::filesystem::path out = station.Path() / "out";
  std::filesystem::create_directory(out);
  // The folder in the setting is relative and is found under the station directory.
  const Settings settings = station.Settings(testing::Variables({{"TB_LPT1", "pdf:out"}}));
  LptPrinter printer(settings.lpt1, settings.lpt1Status, testing::ProgramPath());
  EXPECT_EQ(printer.Status(), kPrinterReady);
  Print(printer, "as-run\f");
  const std::vector<std::string> names = Names(out);
  ASSERT_EQ(names.size(), 1u);
  // The name begins with that of the running test program, and the time is not fixed here, so only
  // the two ends of the file name are checked.
  EXPECT_TRUE(names[0].starts_with(std::string(program_invocation_short_name) + "-")) << names[0];
  EXPECT_TRUE(names[0].ends_with(".pdf")) << names[0];
  ASSERT_NE(printer.LastPageJob(), nullptr);
  EXPECT_EQ(printer.LastPageJob()->destination, (out / names[0]).string());
}

}  // namespace
}  // namespace tb
