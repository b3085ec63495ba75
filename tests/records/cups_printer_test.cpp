// The as-run printout's readiness test against CUPS queues of a scheduler the test starts.
#include <gtest/gtest.h>

#include "platform/core/error.h"
#include "platform/printer/lpt_printer.h"
#include "records/asrun_printout.h"
#include "tests/records/records_fixture.h"
#include "tests/support/cups_scheduler.h"
#include "tests/support/fakes.h"

namespace tb::testing {
namespace {

// Two targets take the two cases: no-such-queue is not among the scheduler's queues, and office is
// set up as Stopped.
TEST(CupsPrinter, AMissingOrStoppedQueueIsError68AtTheReadinessTest) {
  CupsScheduler scheduler({{"office", "Stopped", true, ""}}, "");
  if (!scheduler.installed()) GTEST_SKIP() << scheduler.failure();
  // A host without the scheduler skips the test, but one that has it and reports a failure fails
  // here.
  ASSERT_EQ(scheduler.failure(), "");
  for (const char* target : {"cups:no-such-queue", "cups:office"}) {
    FakeStation s;
    LptPrinter printer(target, 223, testing::ProgramPath());
    App app{Devices{s.console, s.keyboard, s.clock, s.speaker, printer, s.interpreter, s.com1,
                    s.password},
            s.app.settings};
    try {
      AsRunPrintout(app);
      // Reached when the printout returns normally; without it a run that raises no error would
      // pass.
      ADD_FAILURE() << target << ": no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), err::DeviceUnavailable) << target;
    }
  }
}

}  // namespace
}  // namespace tb::testing
