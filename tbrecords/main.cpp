// tbrecords: the engineers' check of cassette.rpt, the as-run archive and its ledger.
#include "history/station_history.h"
#include "program/program.h"
#include "reconcile/day_airings.h"
#include "tbrecords/run_tbrecords.h"

int main(int argc, char** argv) {
  using namespace tb::records_tool;
  tb::history::KeepInStep(tb::reconcile::IndexInStep);
  return tb::program::Main(argc, argv, kProgram, ParseCommand, RunCommand);
}
