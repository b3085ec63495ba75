/*
 * Checks CUPS printing against a scheduler started once for the whole suite. Readiness is asked
 * through LptPrinter, which takes a target such as cups:office and the path of a program; jobs go
 * through a PagePrinter that owns a CupsQueue, where the text written to a channel is submitted as
 * a PDF when the channel closes. The tests share the scheduler's queues and its record of jobs, so
 * a single test completes a job, and the test that changes a queue's state has that queue to
 * itself and starts it again.
 */
#include "page_printer/cups_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/printer/lpt_printer.h"
#include "tests/support/cups_scheduler.h"
#include "tests/support/error_of.h"
#include "tests/support/fakes.h"
#include "tests/support/printed_pdf.h"

namespace tb {
namespace {

using testing::CupsScheduler;
using testing::ErrorOf;

// One scheduler for the suite: its queues in every state a printer reports.
class CupsQueueTest : public ::testing::Test {
 protected:
  // gtest runs this once, before the first test. Each row gives a queue's name, its state, whether
  // it takes jobs and its state reasons; the last argument is the default destination, which the
  // bare target "cups:" resolves to.
  static void SetUpTestSuite() {
    scheduler_ = new CupsScheduler(
        {{"office", "Idle", true, ""},
         {"stopped", "Stopped", true, ""},
         {"rejecting", "Idle", false, ""},
         {"nopaper", "Idle", true, "media-empty-error"},
         {"offline", "Idle", true, "offline-report"},
         {"dooropen", "Idle", true, "door-open-warning"},
         {"lowtoner", "Idle", true, "toner-low-warning"},
         {"toggled", "Idle", true, ""}},
        "office");
  }
  static void TearDownTestSuite() {
    delete scheduler_;
    scheduler_ = nullptr;
  }
  // A skip or a failed assertion here keeps the test body from running. Without CUPS installed the
  // tests are skipped; a scheduler that is installed but did not start properly fails them.
  void SetUp() override {
    if (!scheduler_->installed()) GTEST_SKIP() << scheduler_->failure();
    ASSERT_EQ(scheduler_->failure(), "");
  }
  static CupsScheduler* scheduler_;
};
CupsScheduler* CupsQueueTest::scheduler_ = nullptr;

// The reason decides, not its "-warning" ending: low toner leaves the queue ready, while an open
// door is a fault.
TEST_F(CupsQueueTest, TheStatusByteFollowsTheQueue) {
  struct Case {
    const char* target;
    int status;
  } cases[] = {
      {"cups:office", kPrinterReady},
      {"cups:", kPrinterReady},  // the default destination
      {"cups:lowtoner", kPrinterReady},
      {"cups:stopped", queue_status::kOffline},
      {"cups:rejecting", queue_status::kOffline},
      {"cups:offline", queue_status::kOffline},
      {"cups:nopaper", queue_status::kPaperOut},
      {"cups:dooropen", queue_status::kFault},
      {"cups:no-such-queue", queue_status::kNoPrinter},
  };
  for (const Case& c : cases) {
    LptPrinter printer(c.target, 223, testing::ProgramPath());
    EXPECT_EQ(printer.Status(), c.status) << c.target;
  }
  // Paper out is what the PC's printer service reports as paper out and an I/O error.
  EXPECT_EQ(BiosPrinterStatus(queue_status::kPaperOut), 0xB8);
}

// What the station log is told of a queue that is not ready, through tbprint --status as the
// programs ask.
TEST_F(CupsQueueTest, AQueueNotReadySaysItsStateAndReasons) {
  struct Case {
    const char* target;
    std::string reason;
  } cases[] = {
      {"cups:office", ""},
      {"cups:lowtoner", ""},
      {"cups:stopped", "cups:stopped is stopped"},
      {"cups:rejecting", "cups:rejecting is idle, not accepting jobs"},
      {"cups:nopaper", "cups:nopaper is idle; reasons: media-empty-error"},
      {"cups:dooropen", "cups:dooropen is idle; reasons: door-open-warning"},
      {"cups:no-such-queue", "cups:no-such-queue: "},
  };
  for (const Case& c : cases) {
    LptPrinter printer(c.target, 223, testing::ProgramPath());
    // Asked for its effect: the answer is dropped, but StatusReason then has a status to explain.
    printer.Status();
    // Every string starts with "", so the first half proves nothing for a ready queue; the second
    // half demands that its reason be empty too. For the unknown queue only the beginning of the
    // text is fixed.
    EXPECT_TRUE(printer.StatusReason().starts_with(c.reason) && c.reason.empty() == printer.StatusReason().empty())
        << c.target << ": " << printer.StatusReason();
  }
}

TEST_F(CupsQueueTest, AQueueStoppedAndStartedAgainIsNotReadyThenReady) {
  // One printer object is asked twice, so an answer kept from the first call would fail the second
  // check.
  LptPrinter printer("cups:toggled", 223, testing::ProgramPath());
  ASSERT_TRUE(scheduler_->Command("cupsdisable toggled"));
  EXPECT_EQ(printer.Status(), queue_status::kOffline);
  ASSERT_TRUE(scheduler_->Command("cupsenable toggled"));
  EXPECT_EQ(printer.Status(), kPrinterReady);
}

TEST_F(CupsQueueTest, EachJobArrivesAsOnePdfNamedAfterTheProgramAndItsFirstLine) {
  PagePrinter printer(std::make_unique<CupsQueue>("office"), "PICKPRT");
  auto channel = printer.Open();
  channel->Write("\r\n\r\nKVMZ TapeBank Pull List A-MON.  From Start to 0930.  2 Carts.\r\n");
  // The literal is split after \xF1 because a hex escape takes every hex digit that follows, and
  // would swallow the 1200.
  channel->Write(" 1100     \xF1" "1200\r\n\f");
  channel->Close();
  // rfind with position 0 tests only the start of the string, which leaves the job number open.
  EXPECT_EQ(printer.LastJob().destination.rfind("cups:office job ", 0), 0u) << printer.LastJob().destination;
  printer.Open()->Close();          // nothing printed: no job
  auto closing = printer.Open();    // tbutil's closing form feed: no job either
  closing->Write("\f\r\n");
  closing->Close();
  const std::vector<CupsScheduler::Job> jobs = scheduler_->Jobs(1);
  ASSERT_EQ(jobs.size(), 1u) << scheduler_->Log();
  // The title squeezes the double blanks of the first line with text to one, while the page
  // itself, checked below, keeps them.
  EXPECT_EQ(jobs[0].title, "PICKPRT: KVMZ TapeBank Pull List A-MON. From Start to 0930. 2 Carts.");
  EXPECT_EQ(jobs[0].document.substr(0, 5), "%PDF-");
  const testing::PrintedPdf pdf = testing::ReadPrintedPdf(jobs[0].document);
  ASSERT_EQ(pdf.pages.size(), 1u);
  EXPECT_EQ(pdf.pages[0].lines, (std::vector<std::string>{
                                    "", "", "KVMZ TapeBank Pull List A-MON.  From Start to 0930.  2 Carts.",
                                    " 1100     ±1200"}));
}

TEST_F(CupsQueueTest, ASubmissionThatFailsIsADeviceFault) {
  // One queue does not exist; the other exists but takes no jobs. Both must end in the same error.
  for (const char* queue : {"no-such-queue", "rejecting"}) {
    PagePrinter printer(std::make_unique<CupsQueue>(queue), "tbutil");
    auto channel = printer.Open();  // opening asks nothing of the scheduler
    channel->Write("AS-RUN LOG\f");
    // The error comes from Close, although the form feed has already ended the page: the job is
    // submitted as a whole.
    EXPECT_EQ(ErrorOf([&] { channel->Close(); }), err::DeviceFault) << queue;
    EXPECT_NE(printer.LastJob().failure.find(std::string("cups:") + queue), std::string::npos)
        << printer.LastJob().failure;
  }
}

}  // namespace
}  // namespace tb
