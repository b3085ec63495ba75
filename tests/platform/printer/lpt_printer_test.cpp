/*
 * Checks the line printer against each kind of target it can be given: a plain file, a command
 * after a bar, a device, and a FIFO. A test builds the printer from a target, a status setting and
 * a program path, sends jobs through channels that are opened, written and closed, then reads what
 * arrived or which error was raised. Status is asked for separately, without printing.
 */
#include "platform/printer/lpt_printer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <functional>

#include "platform/core/error.h"
#include "tests/support/error_of.h"
#include "tests/support/fakes.h"

namespace tb {
namespace {

using testing::ErrorOf;
using testing::Print;
using testing::StationDir;

// Every byte a pull list sends, including those a text-mode channel would change.
const std::string kRawBytes = std::string("A\r\nB\nC\x0C\xF1\x1A", 9) + std::string(1, '\0') + "\xFF";

TEST(LptPrinter, AFileIsAppendedToByteForByte) {
  StationDir station;
  station.Write("LPT1.PRN", "earlier job\x0C");
  LptPrinter printer(station.Path() / "LPT1.PRN", 223, testing::ProgramPath());
  Print(printer, kRawBytes);
  Print(printer, "second");
  // Neither job replaces what was there, and nothing is put between them: the file is the plain
  // sum of its old contents and both jobs.
  EXPECT_EQ(station.Read("LPT1.PRN"), "earlier job\x0C" + kRawBytes + "second");
}

TEST(LptPrinter, ACommandGetsEachChannelAndCloseWaitsForIt) {
  StationDir station;
  LptPrinter printer("|cat >> " + (station.Path() / "piped.prn").string(), 223,
                     testing::ProgramPath());
  auto channel = printer.Open();
  // The job is cut after "A\r\nB" and sent in two writes; the command must still see one unbroken
  // stream.
  channel->Write(kRawBytes.substr(0, 4));
  channel->Write(kRawBytes.substr(4));
  channel->Close();
  EXPECT_EQ(station.Read("piped.prn"), kRawBytes);  // there as soon as Close returns
  // A second channel starts the command again. The earlier output survives only because the
  // command itself appends with >>.
  Print(printer, "next");
  EXPECT_EQ(station.Read("piped.prn"), kRawBytes + "next");
}

TEST(LptPrinter, AChannelThatPrintsNothingStartsNoCommand) {
  StationDir station;
  // The command adds one line to jobs.txt each time it starts, so the file counts its runs: none
  // after the empty channel, and exactly one after the page.
  LptPrinter printer("|echo job >> " + (station.Path() / "jobs.txt").string() + "; cat >/dev/null",
                     223, testing::ProgramPath());
  printer.Open()->Close();
  EXPECT_FALSE(station.Has("jobs.txt"));
  Print(printer, "page");
  EXPECT_EQ(station.Read("jobs.txt"), "job\n");
}

TEST(LptPrinter, ACommandsOwnOutputStaysOffTheScreen) {
  StationDir station;
  // cat sends the job itself to standard output and echo adds a line, so both would show on the
  // screen if the command inherited it. The capture works on the descriptor, so it would catch a
  // child's output too.
  LptPrinter printer("|cat; echo request id is 7", 223, testing::ProgramPath());
  ::testing::internal::CaptureStdout();
  Print(printer, "job");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST(LptPrinter, FailuresRaiseThePrintersErrors) {
  StationDir station;
  // One mebibyte is more than a pipe holds by default. A short job could fit in the pipe before
  // `true` ends, and the write would then seem to succeed.
  const std::string big(1 << 20, 'x');
  struct Case {
    const char* target;
    std::function<void(Printer&)> action;
    int error;
  } cases[] = {
      {"/dev/tb-no-such-printer", [](Printer& p) { p.Open(); }, err::DeviceUnavailable},
      {"no-such-dir/LPT1.PRN", [](Printer& p) { p.Open(); }, err::DeviceUnavailable},
      {"/dev/full", [](Printer& p) { Print(p, "page"); }, err::OutOfPaper},
      // A print queue that rejects the job, and one that ends before taking it all.
      {"|cat >/dev/null; exit 3", [](Printer& p) { Print(p, "page"); }, err::DeviceFault},
      {"|exec true", [&](Printer& p) { Print(p, big); }, err::DeviceFault},
  };
  for (const Case& c : cases) {
    LptPrinter printer(c.target, 223, testing::ProgramPath());
    EXPECT_EQ(ErrorOf([&] { c.action(printer); }), c.error) << c.target;
  }
}

TEST(LptPrinter, StatusComesFromTheSettingWhereTheDeviceHasNone) {
  StationDir station;
  // The setting of 87 stands in wherever the target has no status of its own, but it does not hide
  // a missing device, which reads as 255.
  struct Case {
    const char* target;
    int status;
  } cases[] = {
      {"LPT1.PRN", 87},
      {"|cat >/dev/null", 87},
      {"/dev/null", 87},                  // a device without a printer status
      {"/dev/tb-no-such-printer", 255},  // as a port with nothing attached reads
  };
  for (const Case& c : cases) {
    LptPrinter printer(c.target, 87, testing::ProgramPath());
    EXPECT_EQ(printer.Status(), c.status) << c.target;
  }
}

TEST(LptPrinter, TheStationsPrinterFollowsTheSettings) {
  StationDir station;
  const Settings settings =
      station.Settings(testing::Variables({{"TB_LPT1", "station.prn"}, {"TB_LPT1_STATUS", "95"}}));
  LptPrinter printer(settings.lpt1, settings.lpt1Status, testing::ProgramPath());
  Print(printer, "x");
  EXPECT_EQ(printer.Status(), 95);
  EXPECT_EQ(station.Read("station.prn"), "x");
}

// TB_LPT1 naming a FIFO: its reader gets every byte; a FIFO that nobody reads, or whose reader
// takes nothing more, is a device fault once the write limit has passed, never a hang.
TEST(LptPrinter, AFifoThatTakesNothingIsADeviceFaultAfterTheLimit) {
  StationDir station;
  const std::filesystem::path fifo = station.Path() / "LPT1.FIFO";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto limit = std::chrono::milliseconds(300);
  LptPrinter printer(fifo, 223, testing::ProgramPath(), limit);
  // Asking for the status must not wait for a reader either; the FIFO has none yet, and the
  // setting is returned.
  EXPECT_EQ(printer.Status(), 223);

  EXPECT_EQ(ErrorOf([&] { Print(printer, "no reader"); }), err::DeviceFault);

  std::string received;
  // Either side may reach its open first. The reader's open waits for a writer, and the printer
  // has to allow for a reader that comes a little late. The loop ends when the printer closes its
  // end and read returns 0.
  std::thread reader([&] {
    int fd = ::open(fifo.c_str(), O_RDONLY);
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) received.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
  });
  const std::string job(200000, 'p');  // far more than the FIFO holds at once
  Print(printer, job);
  // The thread fills `received` without a lock, so it must have ended before the comparison.
  reader.join();
  // Compared as a plain truth value, so that a failure does not print 200000 characters twice.
  EXPECT_TRUE(received == job);

  // O_NONBLOCK lets this open return although no writer is there. With a read end open the printer
  // can open the FIFO and fill it, so this reaches the stalled write and not the case without a
  // reader.
  int idle = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // open, but never read
  ASSERT_GE(idle, 0);
  EXPECT_EQ(ErrorOf([&] { Print(printer, job); }), err::DeviceFault);
  ::close(idle);
}

TEST(LptPrinter, APrintFileIsNeverWrittenThroughALink) {
  StationDir station;
  station.Write("ELSEWHERE", "outside");
  std::filesystem::create_symlink(station.Path() / "ELSEWHERE", station.Path() / "LPT1.PRN");
  LptPrinter printer(station.Path() / "LPT1.PRN", 223, testing::ProgramPath());
  EXPECT_EQ(ErrorOf([&] { Print(printer, "job"); }), err::PathFileAccessError);
  EXPECT_EQ(station.Read("ELSEWHERE"), "outside");
}

}  // namespace
}  // namespace tb
