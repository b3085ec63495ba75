// The serial layer and the reception against traffic-sim's line: bytes lost to a flood, the
// reception's throughput against plain reads of the same pseudo-terminal, and the CPU time of
// ten seconds' idle listening. build/bin/tb_serial_bench [programs]
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "platform/serial/serial_peer.h"
#include "platform/serial/serial_port.h"
#include "playlists/receive_program_log.h"
#include "station/traffic_sim/program_log.h"
#include "tests/support/fake_app.h"

namespace {

using namespace tb;
using Seconds = std::chrono::duration<double>;

double Now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// No key until `until` (wall clock), then Alt+Q; `onFirstPoll` runs once the reception listens.
class BenchKeyboard : public Keyboard {
 public:
  double until = 1e300;
  std::function<void()> onFirstPoll;
  std::optional<Key> Poll() override {
    if (onFirstPoll) std::exchange(onFirstPoll, nullptr)();
    if (Now() >= until) return keys::AltQ;
    return std::nullopt;
  }
  Key Wait() override { return keys::AltQ; }
  bool WaitReady(int) override { return true; }
};

struct Sender {
  SerialPeer line = SerialPeer::NewPseudoTerminal();
  std::atomic<bool> stop{false};
  std::thread thread;
  void Start(const std::string& log) {
    thread = std::thread([this, &log] {
      line.WaitForReceiver(stop);
      line.Send(log, 0, true, stop);
    });
  }
  ~Sender() {
    stop = true;
    if (thread.joinable()) thread.join();
  }
};

// Receives with every device fake but COM1; returns the seconds from the first byte sent.
double Receive(const testing::StationDir& dir, const std::string& log, double idleUntil,
               bool& aborted) {
  Sender sender;
  testing::FakeStation s(dir);
  BenchKeyboard keyboard;
  keyboard.until = idleUntil;
  Com1Port com1(sender.line.ReceiverPath());
  App app{Devices{s.console, keyboard, s.clock, s.speaker, s.printer, s.interpreter, com1,
                  s.password},
          dir.Settings()};
  double start = 0;
  keyboard.onFirstPoll = [&] {
    start = Now();
    if (!log.empty()) sender.Start(log);
  };
  aborted = ReceiveProgramLog(app, "MON");
  return Now() - start;
}

// Plain reads of the whole log from a pseudo-terminal, as fast as it comes.
double RawRead(const std::string& log) {
  Sender sender;
  int fd = open(sender.line.ReceiverPath().c_str(), O_RDONLY | O_NOCTTY);
  double start = Now();
  sender.Start(log);
  std::string buffer(65536, '\0');
  std::size_t got = 0;
  while (got < log.size()) {
    ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  double seconds = Now() - start;
  close(fd);
  return seconds;
}

// Every byte through the serial layer, read by a reader that first lets the buffer fill.
std::size_t BytesLost(const std::string& log) {
  Sender sender;
  Com1Port com1(sender.line.ReceiverPath());
  com1.Open(kTrafficLine);
  com1.FlushReceive();
  sender.Start(log);
  std::size_t matched = 0, got = 0;
  while (got < log.size()) {
    if (!com1.DataWaiting()) {
      com1.WaitForInput(-1, 1000);
      if (!com1.DataWaiting()) break;  // a second of silence: the rest is lost
      continue;
    }
    char c = static_cast<char>(com1.ReadByte());
    if (c == log[got]) ++matched;
    ++got;
  }
  return log.size() - matched;
}

}  // namespace

int main(int argc, char** argv) {
  station::LogPlan plan;
  plan.programs = argc > 1 ? std::atoi(argv[1]) : 20000;
  const std::string log = station::ProgramLog(plan);
  testing::StationDir dir;

  std::size_t lost = BytesLost(log);
  double raw = RawRead(log);
  bool aborted = false;
  double program = Receive(dir, log, 1e300, aborted);
  std::string file = dir.Read("LOG-MON.DAT");

  testing::FakeStation reference(dir);
  reference.com1.Feed(log);
  ReceiveProgramLog(reference.app, "MON");
  bool sameFile = !aborted && dir.Read("LOG-MON.DAT") == file;

  double cpuBefore = CpuSeconds();
  double idleStart = Now();
  Receive(dir, "", Now() + 10, aborted);
  double idleSeconds = Now() - idleStart;
  double cpuShare = (CpuSeconds() - cpuBefore) / idleSeconds;

  std::printf("log: %zu bytes (%d programs)\n", log.size(), plan.programs);
  std::printf("bytes lost through the serial layer: %zu\n", lost);
  std::printf("received file as from the bytes themselves: %s\n", sameFile ? "yes" : "NO");
  std::printf("raw reads: %.0f bytes/s; reception: %.0f bytes/s; ratio %.2f\n",
              static_cast<double>(log.size()) / raw, static_cast<double>(log.size()) / program,
              raw / program);
  std::printf("idle listening: %.1f s, CPU %.3f %% of a core\n", idleSeconds, cpuShare * 100);
  return lost == 0 && sameFile && cpuShare < 0.01 ? 0 : 1;
}
