// The daily job asks a CUPS queue of a scheduler the test starts whether it can print.
#include <gtest/gtest.h>

#include "platform/printer/lpt_printer.h"
#include "playlists/make_playlists.h"
#include "tests/playlists/playlists_fixture.h"
#include "tests/support/cups_scheduler.h"
#include "tests/support/fakes.h"

namespace tb::testing {
namespace {

// With no keys typed, the task runs out of input at its first window, and the screen it leaves
// tells which window that was. The idle queue is the control: the same task on it must not show
// the printer window.
TEST(CupsPrinter, AStoppedQueueBringsThePrinterProblemWindow) {
  CupsScheduler scheduler({{"office", "Stopped", true, ""}, {"spare", "Idle", true, ""}}, "");
  // A machine without a scheduler skips the test; an installed one that reports a failure fails it
  // on the next line.
  if (!scheduler.installed()) GTEST_SKIP() << scheduler.failure();
  ASSERT_EQ(scheduler.failure(), "");
  for (const char* queue : {"office", "spare"}) {
    FakeStation s;
    LptPrinter printer(std::string("cups:") + queue, 223, testing::ProgramPath());
    App app{Devices{s.console, s.keyboard, s.clock, s.speaker, printer, s.interpreter, s.com1,
                    s.password},
            s.app.settings};
    EXPECT_EQ(Ending([&] { MakePlaylists(app); }), "input ended");
    const bool window = s.console.RowText(4).find(" THERE'S A PROBLEM WITH THE PRINTER! ") != std::string::npos;
    EXPECT_EQ(window, queue == std::string("office")) << queue;
  }
}

}  // namespace
}  // namespace tb::testing
