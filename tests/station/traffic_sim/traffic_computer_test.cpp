// The Traffic computer on a pseudo-terminal against the real COM1 layer and reception.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/serial/serial_port.h"
#include "playlists/receive_program_log.h"
#include "station/traffic_sim/traffic_computer.h"
#include "tests/support/error_of.h"
#include "tests/support/fake_app.h"
#include "tests/support/port_reads.h"

namespace tb::testing {
namespace {

station::SimOptions FastOnce(int programs) {
  station::SimOptions o;
  o.plan.programs = programs;
  o.plan.date = "03-15-1991";
  o.bytesPerSecond = 0;
  o.delayMs = 0;
  o.once = true;
  return o;
}

// Serves in the background once started, which the tests do only after the receiver's open
// and flush (the real program waits a moment for that instead).
class Serving {
 public:
  explicit Serving(const station::SimOptions& options) : traffic(options) {}
  ~Serving() {
    stop = true;
    Finish();
  }
  void Start() {
    if (!thread_.joinable()) {
      thread_ = std::thread([this] {
        traffic.Serve(report, complaints, stop);
        served = true;
      });
    }
  }
  void Finish() {
    if (thread_.joinable()) thread_.join();
  }
  station::TrafficComputer traffic;
  std::ostringstream report;
  std::ostringstream complaints;
  std::atomic<bool> stop{false};
  std::atomic<bool> served{false};

 private:
  std::thread thread_;
};

// tbutil's reception with every device fake but COM1, which is the real layer on the line
// that traffic-sim made, found through its link as TB_COM1 would find it.
TEST(TrafficSim, TheReceptionGetsTheSameFileOverARealLineAsFromTheBytesThemselves) {
  StationDir dir;
  station::SimOptions options = FastOnce(40);
  options.link = (dir.Path() / "COM1").string();
  std::string received;
  {
    Serving serving(options);
    EXPECT_EQ(std::filesystem::read_symlink(options.link), serving.traffic.Line().ReceiverPath());
    FakeStation s(dir);
    Com1Port com1(options.link);
    App app{Devices{s.console, s.keyboard, s.clock, s.speaker, s.printer, s.interpreter, com1,
                    s.password},
            s.app.settings};
    s.keyboard.onIdlePoll = [&] { serving.Start(); };
    ASSERT_FALSE(ReceiveProgramLog(app, "MON"));
    received = dir.Read("LOG-MON.DAT");

    FakeStation fromBytes(dir);
    dir.Write("LOG-MON.DAT", "");
    fromBytes.com1.Feed(serving.traffic.Log());
    ASSERT_FALSE(ReceiveProgramLog(fromBytes.app, "MON"));
  }
  EXPECT_EQ(received, dir.Read("LOG-MON.DAT"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(options.link)));
}

// Traffic's own XON and XOFF, here in the middle of lines, are the line's business only.
TEST(TrafficSim, XonAndXoffFromTrafficNeverReachTheFile) {
  StationDir dir;
  station::LogPlan plan;
  plan.programs = 3;
  const std::string clean = station::ProgramLog(plan);
  std::string sent;
  for (std::size_t i = 0; i < clean.size(); ++i) {
    sent += clean[i];
    if (i % 37 == 5) sent += i % 2 ? "\x13" : "\x11";
  }
  dir.Write("sent.log", sent);
  station::SimOptions options = FastOnce(0);
  options.file = (dir.Path() / "sent.log").string();
  Serving serving(options);
  FakeStation s(dir);
  Com1Port com1(serving.traffic.Line().ReceiverPath());
  App app{Devices{s.console, s.keyboard, s.clock, s.speaker, s.printer, s.interpreter, com1,
                  s.password},
          s.app.settings};
  s.keyboard.onIdlePoll = [&] { serving.Start(); };
  ASSERT_FALSE(ReceiveProgramLog(app, "MON"));
  const std::string received = dir.Read("LOG-MON.DAT");

  FakeStation fromBytes(dir);
  fromBytes.com1.Feed(clean);
  ASSERT_FALSE(ReceiveProgramLog(fromBytes.app, "MON"));
  EXPECT_EQ(received, dir.Read("LOG-MON.DAT"));
}

// The receiver reads nothing until its buffer is past the XOFF threshold. A sender that obeys
// pauses; one that does not is held back by the line; neither loses a byte.
TEST(TrafficSim, EveryByteArrivesWhetherTheSenderObeysXoffOrNot) {
  for (bool ignore : {false, true}) {
    station::SimOptions options = FastOnce(300);
    options.ignoreXoff = ignore;
    Serving serving(options);
    const std::string& log = serving.traffic.Log();
    ASSERT_GT(log.size(), 100000u);
    Com1Port com1(serving.traffic.Line().ReceiverPath());
    com1.Open(kTrafficLine);
    com1.FlushReceive();
    serving.Start();
    EXPECT_TRUE(WaitOnPort(com1, [&] { return com1.XoffSent(); }));
    std::string got = ReadFromPort(com1, log.size());
    com1.Close();
    serving.Finish();
    EXPECT_TRUE(got == log) << "ignoring XOFF: " << ignore;
    std::string report = serving.report.str();
    EXPECT_NE(report.find("sent " + std::to_string(log.size()) + " of"), std::string::npos) << report;
    EXPECT_EQ(report.find(" 0 pause(s)") != std::string::npos, ignore) << report;
  }
}

// The pseudo-terminal drops what its receiver has not read when the sender closes it, so
// --once ends only when the receiver has closed the line; one that never does is given up on
// after the bound, said on the complaints.
TEST(TrafficSim, OnceEndsWhenTheReceiverHasClosedTheLineOrAfterTheBound) {
  for (bool receiverCloses : {true, false}) {
    station::SimOptions options = FastOnce(2);
    options.ignoreXoff = true;
    options.hangupWaitMs = receiverCloses ? 60000 : 300;
    Serving serving(options);
    Com1Port com1(serving.traffic.Line().ReceiverPath());
    com1.Open(kTrafficLine);
    com1.FlushReceive();
    serving.Start();
    std::string got = ReadFromPort(com1, serving.traffic.Log().size());
    EXPECT_TRUE(got == serving.traffic.Log());
    if (receiverCloses) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      EXPECT_FALSE(serving.served) << "ended before the receiver closed the line";
      com1.Close();
    }
    serving.Finish();
    EXPECT_EQ(serving.complaints.str().empty(), receiverCloses) << serving.complaints.str();
  }
}

// A log file or a link that fails is its file error, which the program ends with.
TEST(TrafficSim, ALogFileOrLinkThatFailsIsItsErrorNumber) {
  StationDir dir;
  station::SimOptions missing = FastOnce(1);
  missing.file = (dir.Path() / "LOG-MON.DAT").string();
  EXPECT_EQ(ErrorOf([&] { station::TrafficComputer traffic(missing); }), err::FileNotFound);
  dir.Write("COM1", "a file of its own");
  station::SimOptions taken = FastOnce(1);
  taken.link = (dir.Path() / "COM1").string();
  EXPECT_EQ(ErrorOf([&] { station::TrafficComputer traffic(taken); }), err::FileAlreadyExists);
  EXPECT_EQ(dir.Read("COM1"), "a file of its own");
}

}  // namespace
}  // namespace tb::testing
