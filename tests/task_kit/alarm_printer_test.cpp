/*
 * Checks the alarm's exact tone sequence and the printer status test against recording fakes. The
 * alarm must arrive as a single play, and only one status value may count as ready, both for the
 * yes-or-no query and for the call that throws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/error.h"
#include "printout/printer_ready.h"
#include "task_kit/alarm.h"
#include "tests/support/fakes.h"

namespace tb {
namespace {

TEST(Alarm, FourSweepsOfSixTonesInOnePlay) {
  testing::RecordingSpeaker speaker;
  Alarm(speaker);
  const std::vector<Tone> up = {{250, 0.25}, {500, 0.5},  {750, 0.75},
                                {1000, 1.0}, {1250, 1.25}, {1500, 1.5}};
  const std::vector<Tone> down(up.rbegin(), up.rend());
  std::vector<Tone> expected;
  for (int i = 0; i < 2; ++i) {
    expected.insert(expected.end(), up.begin(), up.end());
    expected.insert(expected.end(), down.begin(), down.end());
  }
  EXPECT_EQ(speaker.tones, expected);
  EXPECT_EQ(speaker.plays, 1);
  double ticks = 0;
  for (const Tone& t : speaker.tones) ticks += t.ticks;
  // One sweep lasts 0.25 + 0.5 + 0.75 + 1 + 1.25 + 1.5 = 5.25 ticks, and four make 21.
  EXPECT_DOUBLE_EQ(ticks, 21.0);
}

TEST(PrinterReadiness, OnlyStatus223IsReady) {
  // 222, 221, 95 and 255 each differ from 223 in a single bit, so a check of only some bits would
  // fail here.
  for (int status : {223, 222, 95, 255, 87, 0, 221, 191}) {
    testing::MemoryPrinter printer;
    printer.status = static_cast<std::uint8_t>(status);
    EXPECT_EQ(PrinterStatus(printer), status);
    EXPECT_EQ(PrinterReady(printer), status == 223) << status;
    if (status == 223) {
      EXPECT_NO_THROW(RequirePrinterReady(printer));
    } else {
      try {
        RequirePrinterReady(printer);
        ADD_FAILURE() << status;
      } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::DeviceUnavailable);
      }
    }
  }
}

}  // namespace
}  // namespace tb
