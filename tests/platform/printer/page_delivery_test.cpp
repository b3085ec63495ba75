// A printer of pages as the printing program sees it: every job handed to tbprint in a child
// process, and what tbprint says carried back. The real tbprint is found on the tests' PATH
// (bin/ first); the stand-ins below each play one way that a tbprint run can end.
#include "platform/printer/page_delivery.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/printer/lpt_printer.h"
#include "tests/support/error_of.h"
#include "tests/support/fakes.h"

namespace tb {
namespace {

using testing::ErrorOf;
using testing::Print;
using testing::StationDir;

// A tbprint of the test's in the station's tools/: a shell script of `body`.
void StandIn(const StationDir& station, const std::string& body) {
  // The folder has to be there before the script is written into it, and the script needs its
  // execute bits before it can be run as a program.
  std::filesystem::create_directory(station.Path() / "tools");
  station.Write("tools/tbprint", "#!/bin/sh\n" + body + "\n");
  ::chmod((station.Path() / "tools/tbprint").c_str(), 0755);
}

TEST(PageDelivery, TheRealTbprintDrawsTheJobAndItsFailuresKeepTheirNumberAndText) {
  StationDir station;
  const std::string pdf = (station.Path() / "pdf").string();
  const std::string gone = (station.Path() / "gone").string();
  std::filesystem::create_directory(pdf);
  PageDelivery printer("pdf:" + pdf, "PICKPRT", testing::ProgramPath());
  Print(printer, "KVMZ TapeBank Pull List A-MON.\r\n\f");
  // On success the destination is the path of the file drawn, whose name begins with the program
  // name given to the constructor, here PICKPRT.
  ASSERT_TRUE(printer.LastJob().destination.starts_with(pdf + "/PICKPRT-"))
      << printer.LastJob().destination;
  EXPECT_TRUE(std::filesystem::exists(printer.LastJob().destination));
  // 30 characters of text, then CR, LF and the form feed: 33 bytes as written to the channel, not
  // the size of the PDF.
  EXPECT_EQ(printer.LastJob().bytes, 33u);

  struct Case {
    std::string target;
    const char* paper;
    int error;
    std::string failure;
  } cases[] = {
      {"pdf:" + gone, "a4", err::DeviceUnavailable,
       "Device unavailable (error 68): pdf:" + gone + " is no folder"},
      {"pdf:" + pdf, "no-such-paper", err::DeviceFault,
       "Device fault (error 25): unknown paper size \"no-such-paper\" (PAPERSIZE or /etc/papersize)"},
  };
  // The paper size reaches tbprint through the inherited environment, so it is set before the job
  // starts and removed after the loop, or later tests would draw with it. The first case names a
  // good size, which leaves the missing folder as its only fault.
  for (const Case& c : cases) {
    ::setenv("PAPERSIZE", c.paper, 1);
    PageDelivery failing(c.target, "tbutil", testing::ProgramPath());
    auto channel = failing.Open();
    channel->Write("AS-RUN LOG\f");
    try {
      // The failure comes out at Close, when tbprint has had the whole job and has ended. The
      // exception and LastJob carry the same text.
      channel->Close();
      ADD_FAILURE() << c.target << " printed";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), c.error) << c.target;
      EXPECT_EQ(e.what(), c.failure);
    }
    EXPECT_EQ(failing.LastJob().failure, c.failure);
    EXPECT_EQ(failing.LastJob().destination, "");
  }
  ::unsetenv("PAPERSIZE");
}

TEST(PageDelivery, HowTbprintEndsIsHowTheJobEnds) {
  // An exit status that is a known printer error keeps its number, as 27 becomes OutOfPaper with
  // the printed line as its text. Others, such as 3, and death by a signal become DeviceFault with
  // a text made here. An error of 0 means that Close throws nothing.
  struct Case {
    const char* name;
    std::string script;
    int error;
    std::string failure;
    std::vector<std::string> messages;
  } cases[] = {
      {"delivered", "cat >/dev/null; echo 'a note' >&2; echo 'pdf/tbutil-1.pdf'", 0, "", {"a note"}},
      {"out of paper", "cat >/dev/null; echo 'pdf:pdf: no room'; exit 27", err::OutOfPaper,
       "Out of paper (error 27): pdf:pdf: no room", {}},
      {"a status that is no error number", "cat >/dev/null; exit 3", err::DeviceFault,
       "Device fault (error 25): tbprint (pdf:pdf) ended with status 3", {}},
      // It takes the job first: one killed before the page is written fails the write instead.
      {"killed", "cat >/dev/null; kill -9 $$", err::DeviceFault,
       "Device fault (error 25): tbprint (pdf:pdf) ended by signal 9", {}},
  };
  for (const Case& c : cases) {
    StationDir station;
    StandIn(station, c.script);
    PageDelivery printer("pdf:pdf", "tbutil", (station.Path() / "tools").string());
    auto channel = printer.Open();
    channel->Write("page\f");
    EXPECT_EQ(ErrorOf([&] { channel->Close(); }), c.error) << c.name;
    EXPECT_EQ(printer.LastJob().failure, c.failure) << c.name;
    // The line on standard output has two uses: with status 0 it is the destination, otherwise it
    // is the reason for the failure and the destination stays empty. Standard error goes to
    // Messages in the case that writes to it.
    EXPECT_EQ(printer.LastJob().destination, c.error ? "" : "pdf/tbutil-1.pdf") << c.name;
    EXPECT_EQ(channel->Messages(), c.messages) << c.name;
  }
}

TEST(PageDelivery, WithoutTbprintAJobIsADeviceFaultAndTheQueueReadsAsNoPrinter) {
  StationDir station;
  std::filesystem::create_directory(station.Path() / "empty");
  PageDelivery printer("cups:office", "tbutil", (station.Path() / "empty").string());
  printer.Open()->Close();  // nothing printed: nothing is needed
  auto channel = printer.Open();
  // The fault comes at Write and not at Close, since the first bytes are what make tbprint
  // necessary.
  EXPECT_EQ(ErrorOf([&] { channel->Write("page\f"); }), err::DeviceFault);
  // Closing after the failed write must not throw again: an exception here would end the test
  // before the recorded failure is looked at.
  channel->Close();
  EXPECT_NE(printer.LastJob().failure.find("tbprint, which draws and delivers the pages, is neither beside"),
            std::string::npos)
      << printer.LastJob().failure;
  EXPECT_EQ(printer.Status(), 255);
}

TEST(PageDelivery, AQueuesStatusIsTbprintsAnswerWithinTheLimit) {
  // Only a whole number that fits in one byte, from a run that ends with status 0, is taken as the
  // status. So 300 is refused for its size and 223 for the exit status 1, and both read as 255,
  // while a note on standard error does no harm.
  struct Case {
    const char* script;
    int status;
  } cases[] = {
      {"echo 247", 0xF7},
      {"echo 199; echo 'a note' >&2", 0xC7},
      {"echo ready", 255},
      {"echo 300", 255},
      {"echo 223; exit 1", 255},
      {"exec sleep 30", 255},  // killed at the limit
  };
  for (const Case& c : cases) {
    StationDir station;
    StandIn(station, c.script);
    PageDelivery printer("cups:office", "tbutil", (station.Path() / "tools").string(),
                         std::chrono::milliseconds(300));
    // Ten seconds lies well between the limit of 300 ms and the 30 seconds of the sleeping script,
    // so a slow machine passes but a wait for the script's own end does not. The script uses exec
    // so that the sleep is the started process itself and the kill reaches it.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(printer.Status(), c.status) << c.script;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.script;
  }
  // A folder's status needs no tbprint.
  StationDir station;
  std::filesystem::create_directory(station.Path() / "pdf");
  // This folder is never created, so a status that did depend on finding tbprint there could not
  // come back as ready.
  const std::string noTools = (station.Path() / "no-tools").string();
  EXPECT_EQ(PageDelivery("pdf:" + (station.Path() / "pdf").string(), "tbutil", noTools).Status(),
            kPrinterReady);
  EXPECT_EQ(PageDelivery("pdf:" + (station.Path() / "gone").string(), "tbutil", noTools).Status(),
            255);
}

TEST(PageDelivery, TheStationLogHearsWhereEachJobWent) {
  StationDir station;
  const std::string pdf = (station.Path() / "pdf").string();
  std::filesystem::create_directory(pdf);
  std::vector<PrintJobReport> reports;
  // The listener is set for the whole process and refers to the local `reports`, so it has to be
  // taken away again before this test returns.
  SetPrintJobListener([&](const PrintJobReport& r) { reports.push_back(r); });
  LptPrinter printer("pdf:" + pdf, 223, testing::ProgramPath());
  Print(printer, "USAGE REPORT\r\n\f");
  // This job has bytes but no text to draw. It is still reported, with the bare target as its
  // destination, and adds no file to the folder.
  Print(printer, "\f\r\n");  // the closing form feed: no document
  SetPrintJobListener(nullptr);
  ASSERT_EQ(reports.size(), 2u);
  ASSERT_NE(printer.LastPageJob(), nullptr);
  // A search that may match only at position 0 is a test for a prefix: the target, then the drawn
  // file's path in brackets, whose last part is not known beforehand.
  EXPECT_EQ(reports[0].destination.rfind("pdf:" + pdf + " (" + pdf + "/", 0), 0u)
      << reports[0].destination;
  // 12 characters of text plus CR, LF and the form feed make 15.
  EXPECT_EQ(reports[0].bytes, 15u);
  EXPECT_EQ(reports[0].failure, "");
  EXPECT_TRUE(reports[0].messages.empty());
  EXPECT_EQ(reports[1].destination, "pdf:" + pdf);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pdf), {}), 1);
}

}  // namespace
}  // namespace tb
