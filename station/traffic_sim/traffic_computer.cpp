/*
 * Sends one prepared log over a serial line. The constructor makes the text and opens the line;
 * Serve then waits for a receiver, pauses, sends, and waits for the hang-up before it offers the
 * same log again. The waits are given the caller's stop flag, so a stop request can end them
 * early.
 */
#include "station/traffic_sim/traffic_computer.h"

#include <chrono>
#include <thread>

#include "platform/files/bounded_read.h"

namespace tb::station {

namespace {

std::string LogToSend(const SimOptions& options) {
  if (options.file.empty()) return ProgramLog(options.plan);
  constexpr std::size_t kLargestLog = 64u << 20;
  return ReadRegularFile(options.file, kLargestLog, Device::File, options.file);
}

SerialPeer OpenLine(const SimOptions& options) {
  if (!options.device.empty()) return SerialPeer::OpenDevice(options.device);
  SerialPeer line = SerialPeer::NewPseudoTerminal();
  if (!options.link.empty()) line.LinkAs(options.link);
  return line;
}

// Sleeps at most 50 ms at a time so that a stop is noticed soon: 120 ms becomes about 50, 50 and
// 20.
void Wait(int ms, const std::atomic<bool>& stop) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!stop && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
        std::chrono::milliseconds(50), end - std::chrono::steady_clock::now()));
  }
}

}  // namespace

// Members are initialized in the order the class declares them, log_ before line_, so a log file
// that cannot be read throws before any line or link is made.
TrafficComputer::TrafficComputer(const SimOptions& options)
    : options_(options), log_(LogToSend(options)), line_(OpenLine(options)) {}

void TrafficComputer::Serve(std::ostream& report, std::ostream& complaints,
                            const std::atomic<bool>& stop) {
  for (int sending = 1; !stop; ++sending) {
    if (line_.IsPseudoTerminal()) {
      report << "traffic-sim: waiting for the receiver to open " << line_.ReceiverPath() << std::endl;
    }
    if (!line_.WaitForReceiver(stop)) return;
    Wait(options_.delayMs, stop);
    // The delay may have ended because of a stop, so the flag is tested again before anything is
    // sent.
    if (stop) return;
    report << "traffic-sim: sending " << log_.size() << " bytes (" << sending << ")" << std::endl;
    SerialPeer::SendResult sent =
        line_.Send(log_, options_.bytesPerSecond, !options_.ignoreXoff, stop);
    report << "traffic-sim: sent " << sent.sent << " of " << log_.size() << " bytes, "
           << sent.pauses << " pause(s) for XOFF"
           << (sent.hungUp ? "; the receiver closed the line" : "") << std::endl;
    if (!line_.IsPseudoTerminal()) return;
    // Closing our side drops what the receiver has not read yet, so the line stays open until
    // the receiver has closed it.
    if (options_.once) {
      // The complaint needs three things: no hang-up during sending, none within the bound, and no
      // stop request, which would also end the wait.
      if (!sent.hungUp && !line_.WaitForHangup(stop, options_.hangupWaitMs) && !stop) {
        complaints << "traffic-sim: the receiver had not closed the line "
                   << options_.hangupWaitMs / 1000 << " s after the log; ending anyway"
                   << std::endl;
      }
      return;
    }
    // This wait has no time bound. It also keeps a receiver that stays connected from being sent
    // the log twice in one opening.
    if (!sent.hungUp && !line_.WaitForHangup(stop)) return;
  }
}

}  // namespace tb::station
