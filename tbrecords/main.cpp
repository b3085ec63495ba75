// tbrecords: the engineers' check of cassette.rpt, the as-run archive and its ledger.
#include "program/program.h"
#include "tbrecords/run_tbrecords.h"

int main(int argc, char** argv) {
  using namespace tb::records_tool;
  return tb::program::Main(argc, argv, kProgram, ParseCommand, RunCommand);
}
