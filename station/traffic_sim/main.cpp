// traffic-sim: the station's Traffic computer, sending a day's program log down a serial line.
#include <atomic>
#include <csignal>
#include <ctime>
#include <exception>
#include <iostream>

#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "standard_options/standard_options.h"
#include "station/traffic_sim/traffic_computer.h"

namespace {

std::atomic<bool> stopRequested{false};

void RequestStop(int) { stopRequested = true; }

std::string Today() { return tb::DosDate(tb::SystemClock().Now()); }

}  // namespace

int main(int argc, char** argv) {
  using namespace tb::station;
  tb::settings::ReadAtStart("traffic-sim");
  const tb::options::Program program{"traffic-sim", kUsage};
  const std::vector<std::string> args = tb::options::Arguments(argc, argv);
  if (auto end = tb::options::AnswerHelpOrVersion(program, args, std::cout)) return *end;
  ParsedOptions parsed = ParseOptions(args, Today());
  if (!parsed.options) return tb::options::UsageError(program, parsed.error, std::cerr);
  const SimOptions& options = *parsed.options;
  if (!options.note.empty()) std::cerr << "traffic-sim: " << options.note << "\n";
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
