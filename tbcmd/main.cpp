// tbcmd SCRIPT.BAT: runs one of the batch scripts tbutil writes.
#include <iostream>

#include "platform/settings.h"
#include "tbcmd/interpreter.h"
#include "tbcmd/program_runner.h"

int main(int argc, char** argv) {
  tb::settings::CheckAtStart("tbcmd");
  if (argc != 2) {
    std::cerr << "usage: tbcmd SCRIPT.BAT\n";
    return 2;
  }
  tb::cmd::SearchPathRunner programs(std::cout);
  tb::cmd::Interpreter interpreter(std::cout, programs);
  return interpreter.Run(argv[1]) ? 0 : 1;
}
