#pragma once
// The Traffic computer at its end of the line: sends the log whenever the receiver opens it.
#include <atomic>
#include <ostream>
#include <string>

#include "platform/serial/serial_peer.h"
#include "station/traffic_sim/options.h"

namespace tb::station {

class TrafficComputer {
 public:
  // Makes the log and the line (a new pseudo-terminal, linked where asked, or the device).
  explicit TrafficComputer(const SimOptions& options);

  const std::string& Log() const { return log_; }
  const SerialPeer& Line() const { return line_; }

  // On a pseudo-terminal: waits for the receiver, waits the delay, sends, and again for every
  // new opening unless `once`; with `once` it holds the line until the receiver has closed it
  // or the bound has passed (said on `complaints`). On a device: sends once. Ends early when
  // `stop` is set.
  void Serve(std::ostream& report, std::ostream& complaints, const std::atomic<bool>& stop);

 private:
  SimOptions options_;
  std::string log_;
  SerialPeer line_;
};

}  // namespace tb::station
