// COM1 over a pseudo-terminal: the test holds the master side as the far end of the line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/core/error.h"
#include "platform/serial/serial_port.h"
#include "tests/support/child_process.h"
#include "tests/support/port_reads.h"

namespace tb {
namespace {

// The station's line: COM1, 9600 bit/s, 8 data bits, no parity, XON/XOFF.
constexpr SerialSettings kLine{.port = 1, .irq = 0, .dataBits = 8, .parity = Parity::None,
                               .speed = 9600, .flowControl = FlowControl::XonXoff};

std::string Pattern(std::size_t n) {
  std::string bytes;
  for (std::size_t i = 0; i < n; ++i) bytes += static_cast<char>(0x20 + (i * 7 + i / 251) % 0x5F);
  return bytes;
}

// Field by field: the struct's padding holds whatever the compiler left there.
bool SameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && a.c_line == b.c_line &&
         std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 && cfgetispeed(&a) == cfgetispeed(&b) &&
         cfgetospeed(&a) == cfgetospeed(&b);
}

class PtyLine : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(tcgetattr(slave_, &before_), 0);
    port_ = std::make_unique<Com1Port>(ttyname(slave_));
  }
  void TearDown() override {
    port_->Close();
    close(master_);
    close(slave_);
  }
  void OpenCom1() {
    port_->Open(kLine);
    port_->FlushReceive();
  }
  void Send(const std::string& bytes) const {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  std::string ReadBytes(std::size_t n) { return testing::ReadFromPort(*port_, n); }

  int master_ = -1;
  int slave_ = -1;
  termios before_{};
  std::unique_ptr<Com1Port> port_;
};

TEST_F(PtyLine, OpensRaw9600EightBitsNoParityWithoutKernelFlowControlAndRestoresOnClose) {
  port_->Open(kLine);
  termios t{};
  ASSERT_EQ(tcgetattr(slave_, &t), 0);
  EXPECT_EQ(cfgetispeed(&t), static_cast<speed_t>(B9600));
  EXPECT_EQ(cfgetospeed(&t), static_cast<speed_t>(B9600));
  EXPECT_EQ(t.c_cflag & (CSIZE | PARENB | CSTOPB), static_cast<tcflag_t>(CS8));
  EXPECT_TRUE(t.c_cflag & CLOCAL);
  EXPECT_TRUE(t.c_cflag & CREAD);
  EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY | ICRNL | ISTRIP), 0u);
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
  EXPECT_EQ(t.c_oflag & OPOST, 0u);
  port_->Close();
  termios after{};
  ASSERT_EQ(tcgetattr(slave_, &after), 0);
  EXPECT_TRUE(SameSettings(after, before_));
}

TEST(Com1PortOpen, ADeviceThatCannotBeOpenedOrIsNoSerialLineIsError68) {
  std::filesystem::path plain = std::filesystem::temp_directory_path() / "com1-plain-file";
  std::ofstream(plain) << "x";
  for (const std::string& device : {std::string("/nonexistent/ttyS9"), plain.string()}) {
    Com1Port port(device);
    try {
      port.Open(kLine);
      ADD_FAILURE() << device << " opened";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), err::DeviceUnavailable) << device;
    }
    EXPECT_FALSE(port.DataWaiting());
  }
  std::filesystem::remove(plain);
}

// The refusal names the line and the device standing for it, for the operator's window.
TEST(Com1PortOpen, ARefusedOpenNamesTheLineAndItsDevice) {
  Com1Port port("/nonexistent/ttyS9");
  try {
    port.Open(kLine);
    ADD_FAILURE() << "opened";
  } catch (const SerialLineUnavailable& e) {
    EXPECT_EQ(e.line(), "COM1");
    EXPECT_EQ(e.device(), "/nonexistent/ttyS9");
    EXPECT_EQ(e.number(), err::DeviceUnavailable);
  }
}

// Settings the port cannot give are refused before the line is touched: no line opens with
// less than was asked for.
TEST_F(PtyLine, SettingsItCannotGiveAreRefusedAndTheLineKeepsItsOwn) {
  const std::pair<SerialSettings, int> refused[] = {
      {{.port = 2}, err::DeviceUnavailable},
      {{.parity = Parity::Even}, err::IllegalFunctionCall},
      {{.parity = Parity::Odd}, err::IllegalFunctionCall},
      {{.dataBits = 9}, err::IllegalFunctionCall},
      {{.speed = 300}, err::IllegalFunctionCall},
  };
  for (const auto& [line, number] : refused) {
    try {
      port_->Open(line);
      ADD_FAILURE() << "opened";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), number) << e.what();
    }
    EXPECT_FALSE(port_->DataWaiting());
    termios now{};
    ASSERT_EQ(tcgetattr(slave_, &now), 0);
    EXPECT_TRUE(SameSettings(now, before_)) << number;
  }
}

TEST_F(PtyLine, ThePeersXonAndXoffNeverReachTheProgram) {
  OpenCom1();
  Send("ab\x13" "cd\x11" "ef\r\n\x13\x11");
  EXPECT_EQ(ReadBytes(8), "abcdef\r\n");
  port_->WaitForInput(-1, 0);
  EXPECT_FALSE(port_->DataWaiting());
}

// The sender floods the line and never looks at our XOFF; the program reads only once its
// buffer is full. Every byte still arrives, in order, and the flow bytes alternate XOFF, XON.
TEST_F(PtyLine, ASenderThatIgnoresXoffLosesNothing) {
  OpenCom1();
  const std::string sent = Pattern(200000);
  std::thread sender([&] {
    const int quietMs = static_cast<int>(testing::kLineQuietLimit.count());
    for (std::size_t at = 0; at < sent.size();) {
      pollfd p{master_, POLLOUT, 0};
      if (poll(&p, 1, quietMs) != 1) return;  // the port stopped reading: the test fails below
      ssize_t n = write(master_, sent.data() + at, std::min<std::size_t>(4096, sent.size() - at));
      if (n <= 0) return;
      at += static_cast<std::size_t>(n);
    }
  });
  EXPECT_TRUE(testing::WaitOnPort(*port_, [&] { return port_->Buffered() >= SerialRing::kSize; }));
  EXPECT_TRUE(port_->XoffSent());
  std::string got = ReadBytes(sent.size());
  sender.join();
  EXPECT_EQ(port_->Buffered(), 0u);
  EXPECT_TRUE(got == sent) << "bytes lost or out of order";

  // The pseudo-terminal hands the far end what was written some time later, so everything
  // the port sent is known to have arrived only once a byte written after it has.
  const char end = 'E';
  ASSERT_EQ(write(slave_, &end, 1), 1);
  std::string flow;
  for (char c = 0; c != end;) {
    pollfd p{master_, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, 30000), 1) << "the line went quiet after " << flow.size() << " flow bytes";
    ASSERT_EQ(read(master_, &c, 1), 1);
    if (c != end) flow += c;
  }
  ASSERT_FALSE(flow.empty());
  ASSERT_EQ(flow.size() % 2, 0u) << "every XOFF is followed by its XON after the drain";
  for (std::size_t i = 0; i < flow.size(); ++i) {
    EXPECT_EQ(flow[i], i % 2 ? '\x11' : '\x13') << "flow byte " << i;
  }
}

TEST_F(PtyLine, AHungUpLineLeavesThePortListeningAndClosable) {
  OpenCom1();
  Send("x");
  EXPECT_EQ(ReadBytes(1), "x");
  close(master_);
  master_ = dup(slave_);  // TearDown closes something harmless
  port_->WaitForInput(-1, 0);
  EXPECT_FALSE(port_->DataWaiting());
  port_->Close();
}

// Traffic's side closing ends the line once every byte it sent has been read; a line that is
// merely silent has not ended.
TEST_F(PtyLine, ALineEndsOnlyWhenTheFarEndHasGoneAndItsBytesAreRead) {
  OpenCom1();
  Send("xy");
  EXPECT_TRUE(testing::WaitOnPort(*port_, [&] { return port_->DataWaiting(); }));
  EXPECT_FALSE(port_->LineEnded());
  close(master_);
  master_ = dup(slave_);  // TearDown closes something harmless
  EXPECT_EQ(ReadBytes(2), "xy");
  EXPECT_TRUE(testing::WaitOnPort(*port_, [&] { return port_->LineEnded(); }));
  port_->Close();
}

// The far end stops taking what the port sends, so the XOFF cannot go out. Reading goes on
// all the same, and the flow byte still owed, by then the XON, reaches the far end once it
// takes bytes again: it is never left paused.
TEST_F(PtyLine, AFlowByteTheLineCannotTakeHoldsUpNothing) {
  OpenCom1();
  int toFarEnd = open(ttyname(slave_), O_WRONLY | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(toFarEnd, 0);
  // Filled until it has had no room for a while: the line moves bytes on in the background.
  const std::string filler(4096, 'f');
  pollfd room{toFarEnd, POLLOUT, 0};
  for (int round = 0; round < 1000 && poll(&room, 1, 200) == 1; ++round) {
    if (write(toFarEnd, filler.data(), filler.size()) < 0 && errno != EAGAIN) break;
  }
  close(toFarEnd);

  const std::string sent = Pattern(SerialRing::kXoffAbove + 500);
  Send(sent);
  EXPECT_TRUE(testing::WaitOnPort(*port_, [&] { return port_->XoffSent(); }));
  EXPECT_TRUE(ReadBytes(sent.size()) == sent) << "bytes lost or out of order";

  std::string flow;
  char c = 0;
  while (c != '\x11') {
    pollfd p{master_, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, static_cast<int>(testing::kLineQuietLimit.count())), 1)
        << "no XON came; flow bytes so far: " << flow.size();
    ASSERT_EQ(read(master_, &c, 1), 1);
    if (c != 'f') flow += c;
  }
  EXPECT_EQ(flow, "\x11");
}

// Waiting on the line can fail for good (here: the process may have fewer descriptors than
// the receiver waits on). The receiver then looks again calmly instead of spinning.
TEST_F(PtyLine, AWaitThatKeepsFailingIsNotSpunOn) {
  int status = testing::RunInChild([&] {
    OpenCom1();
    Send("r");
    if (ReadBytes(1) != "r") return 2;  // the receiver is under way
    rlimit few{};
    getrlimit(RLIMIT_NOFILE, &few);
    few.rlim_cur = 1;
    setrlimit(RLIMIT_NOFILE, &few);
    if (write(master_, "x", 1) != 1) return 2;
    timespec before{}, after{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
    double cpuMs = (after.tv_sec - before.tv_sec) * 1e3 + (after.tv_nsec - before.tv_nsec) / 1e6;
    return cpuMs < 150 ? 0 : 1;
  });
  EXPECT_EQ(status, 0) << "1: the receiver spun on the failing wait";
}

}  // namespace
}  // namespace tb
