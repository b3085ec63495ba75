// RECONCILE <day>: the day's playlists against what the TapeBank played.
#include "history/station_history.h"
#include "platform/printer/lpt_printer.h"
#include "program/program.h"
#include "reconcile/day_airings.h"
#include "reconcile/run_reconcile.h"

int main(int argc, char** argv) {
  using namespace tb::reconcile;
  // Handed over before Main runs, so that it is in place when Reconcile calls
  // history::KeepReconciliation.
  tb::history::KeepInStep(IndexInStep);
  return tb::program::Main(argc, argv, kProgram, ParseCommandLine,
                           [](const tb::program::Context& run, const CommandLine& line) {
                             // Built inside the callback because its ports and path come from the
                             // run's settings. Reconcile borrows it by reference, and it lasts
                             // until that call returns.
                             tb::LptPrinter printer(run.settings.lpt1, run.settings.lpt1Status,
                                                    run.settings.programPath);
                             return Reconcile(run.settings, line, printer, run.out, run.err);
                           });
}
