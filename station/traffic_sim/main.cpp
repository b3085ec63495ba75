// traffic-sim: the station's Traffic computer, sending a day's program log down a serial line.
#include <atomic>
#include <csignal>
#include <ctime>
#include <exception>
#include <iostream>

#include "platform/clock.h"
#include "platform/settings.h"
#include "station/traffic_sim/traffic_computer.h"

namespace {

std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested = true; }

std::string Today() { return tb::DosDate(tb::SystemClock().Now()); }

}  // namespace

int main(int argc, char** argv) {
  tb::settings::CheckAtStart("traffic-sim");
  using namespace tb::station;
  ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), Today());
  if (!parsed.options) {
    std::cerr << "traffic-sim: " << parsed.error << "\n" << kUsage;
    return 2;
  }
  const SimOptions& options = *parsed.options;
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }
  try {
    if (options.print) {
      std::cout << ProgramLog(options.plan);
      return 0;
    }
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, RequestStop);
    TrafficComputer traffic(options);
    std::cout << "traffic-sim: COM1 line " << traffic.Line().ReceiverPath();
    if (!options.link.empty()) std::cout << " (linked as " << options.link << ")";
    std::cout << std::endl;
    traffic.Serve(std::cout, stopRequested);
  } catch (const std::exception& e) {
    std::cerr << "traffic-sim: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
