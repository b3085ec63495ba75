// tbprint: the printer stream as PDF, PNG pages or a text preview.
#include <iostream>

#include "program/program.h"
#include "tbprint/tbprint.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  using namespace tb::tbprint;
  return tb::program::Main(argc, argv, kProgram, ParseCommandLine, Print);
}
