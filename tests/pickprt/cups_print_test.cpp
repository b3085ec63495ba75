// PICKPRT printing on a CUPS queue of a scheduler the test starts.
#include <errno.h>

#include "platform/printer/lpt_printer.h"
#include "tests/pickprt/pickprt_fixture.h"
#include "tests/support/cups_scheduler.h"
#include "tests/support/fakes.h"
#include "tests/support/printed_pdf.h"

namespace tb::testing {
namespace {

using CupsPrintTest = PickprtTest;

// The same run is made twice, first on the memory printer and then on the queue, so the PDF is
// compared with the bytes PICKPRT really printed.
TEST_F(CupsPrintTest, ADaysPullListsReachTheQueueAsOnePdfWithTheirText) {
  CupsScheduler scheduler({{"pull", "Idle", true, ""}}, "pull");
  if (!scheduler.installed()) GTEST_SKIP() << scheduler.failure();
  ASSERT_EQ(scheduler.failure(), "");
  // Times hold two decimal digits in a byte: 0x12, 0x30 in the second list is the 1230 in the
  // job's title.
  station.Write("A-MON.LST", EventAt(0x06, 0x00) + Carts({"1001", "1002", "1003"}));
  station.Write("B-MON.LST", EventAt(0x12, 0x30) + Carts({"2001", "1002"}));
  station.Write("C-MON.LST", EventAt(0x18, 0x00) + Carts({"1002", "3001"}));
  Run();  // the same run on the memory printer: what the pages must say

  LptPrinter queue("cups:pull", 223, testing::ProgramPath());
  // One channel stays open for the whole run, which is why three lists arrive as a single job,
  // submitted at Close.
  auto channel = queue.Open();
  pickprt::Devices devices{console, keyboard, clock, queue, *channel, drives};
  pickprt::RunPickprt("/opt/tb/bin/PICKPRT", {"MON"}, devices);
  channel->Close();

  const std::vector<CupsScheduler::Job> jobs = scheduler.Jobs(1);
  ASSERT_EQ(jobs.size(), 1u) << scheduler.Log();
  // The title carries the name of the running test program, not the PICKPRT path passed as an
  // argument.
  EXPECT_EQ(jobs[0].title, std::string(program_invocation_short_name) +
                               ": KVMZ TapeBank Pull List A-MON. From Start to 1230. 3 Carts.");
  const PrintedPdf pdf = ReadPrintedPdf(jobs[0].document);
  std::vector<std::vector<std::string>> pages;
  for (const PrintedPage& page : pdf.pages) pages.push_back(page.lines);
  EXPECT_EQ(pages, ExpectedPages(printer.output));
  // One page for each list.
  EXPECT_EQ(pages.size(), 3u);
}

}  // namespace
}  // namespace tb::testing
