// tbreport: reports over the day archive, by any dates.
#include "history/iso_date.h"
#include "platform/printer/lpt_printer.h"
#include "program/program.h"
#include "tbreport/run_tbreport.h"

// Gives the shared program frame the parser and the report to run. The report's callback builds
// the printer from the settings and reads the clock once, so one date serves as today for the
// whole run, and returns RunReport's exit status.
int main(int argc, char** argv) {
  using namespace tb::report;
  return tb::program::Main(argc, argv, kProgram, ParseCommandLine,
                           [](const tb::program::Context& run, const CommandLine& line) {
                             tb::LptPrinter printer(run.settings.lpt1, run.settings.lpt1Status,
                                                    run.settings.programPath);
                             tb::SystemClock clock;
                             return RunReport(run.settings, line, printer,
                                              tb::history::DayOf(clock.Now()), run.out, run.err);
                           });
}
