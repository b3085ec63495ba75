// tapebank-sim <day>: the TapeBank machine playing the day's lists from drive B:.
#include "platform/core/clock.h"
#include "program/program.h"
#include "station/tapebank_sim/run_machine.h"

int main(int argc, char** argv) {
  using namespace tb::tapebank;
  return tb::program::Main(argc, argv, kProgram, ParseCommandLine,
                           [](const tb::program::Context& run, const CommandLine& line) {
                             tb::SystemClock clock;
                             return RunMachine(line, clock, run.settings.drives, run.out, run.err);
                           });
}
