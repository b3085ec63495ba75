// traffic-sim: the station's Traffic computer, sending a day's program log down a serial line.
#include <atomic>
#include <csignal>
#include <ostream>

#include "platform/core/clock.h"
#include "program/program.h"
#include "station/traffic_sim/options.h"
#include "station/traffic_sim/traffic_computer.h"

namespace {

const tb::program::Program kProgram{.text = {"traffic-sim", tb::station::kUsage},
                                    .words = tb::program::Words::Options};

// Shared between the signal handler and the waits inside Serve, hence atomic.
std::atomic<bool> stopRequested{false};

// Only sets the flag, since a signal handler may do very little; the ordinary code notices it and
// returns.
void RequestStop(int) { stopRequested = true; }

// The options as of today: the day's log is dated its coming date.
tb::station::SimOptions ReadOptions(const tb::program::Args& args) {
  return tb::station::ParseOptions(args, tb::DosDate(tb::SystemClock().Now()));
}

int Simulate(const tb::program::Context& run, const tb::station::SimOptions& options) {
  if (!options.note.empty()) run.err << "traffic-sim: " << options.note << "\n";
  if (options.help) {
    run.out << tb::station::kUsage;
    return 0;
  }
  if (options.print) {
    run.out << tb::station::ProgramLog(options.plan);
    return 0;
  }
  // Installed before the line is opened, so that an interrupt makes Serve return and `traffic` is
  // destroyed normally instead of the process being killed. Help and print have returned by now
  // and keep the default handling.
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, RequestStop);
  tb::station::TrafficComputer traffic(options);
  run.out << "traffic-sim: COM1 line " << traffic.Line().ReceiverPath();
  if (!options.link.empty()) run.out << " (linked as " << options.link << ")";
  // The flush lets a script reading this output learn the path before Serve blocks.
  run.out << std::endl;
  traffic.Serve(run.out, run.err, stopRequested);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return tb::program::Main(argc, argv, kProgram, ReadOptions, Simulate);
}
