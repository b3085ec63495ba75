// ASRUNCSV [FILE...]: as-run logs as CSV.
#include "asruncsv/run_asruncsv.h"
#include "program/program.h"

int main(int argc, char** argv) {
  using namespace tb::asruncsv;
  return tb::program::Main(argc, argv, kProgram, ParseFiles, WriteCsv);
}
