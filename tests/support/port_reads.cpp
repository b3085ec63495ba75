/*
 * Waits for tests that read a serial port. Both functions sleep in WaitForInput for at most
 * kPollMs a time and look at the steady clock between sleeps, so a time limit is noticed up to
 * about one slice late.
 */
#include "tests/support/port_reads.h"

namespace tb::testing {

namespace {

constexpr int kPollMs = 100;

}  // namespace

std::string ReadFromPort(SerialPort& port, std::size_t n, std::chrono::milliseconds quiet) {
  using Clock = std::chrono::steady_clock;
  std::string got;
  Clock::time_point lastByte = Clock::now();
  while (got.size() < n) {
    if (port.DataWaiting()) {
      got += static_cast<char>(port.ReadByte());
      // Each byte restarts the quiet period, so a slow but steady line may take far longer than
      // `quiet` in all.
      lastByte = Clock::now();
    } else if (Clock::now() - lastByte >= quiet) {
      break;
    } else {
      port.WaitForInput(-1, kPollMs);
    }
  }
  return got;
}

bool WaitOnPort(SerialPort& port, const std::function<bool()>& done,
                std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    port.WaitForInput(-1, kPollMs);
  }
  return true;
}

}  // namespace tb::testing
