// tbcmd SCRIPT.BAT: runs one of the batch scripts tbutil writes.
#include <iostream>

#include "platform/core/settings.h"
#include "platform/process/deferred_signals.h"
#include "standard_options/standard_options.h"
#include "tbcmd/interpreter.h"
#include "tbcmd/program_runner.h"

namespace {

constexpr tb::options::Program kProgram{
    "tbcmd",
    "usage: tbcmd SCRIPT.BAT\n"
    "Runs one of the batch scripts that tbutil writes, with DOS meanings. The programs it\n"
    "names are found beside tbcmd's own binary, then on PATH (never in the current directory).\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"};

}  // namespace

int main(int argc, char** argv) {
  const tb::Settings settings = tb::settings::ReadAtStart("tbcmd");
  const std::vector<std::string> args = tb::options::Arguments(argc, argv);
  if (auto end = tb::options::AnswerStandardOptions(kProgram, args, std::cout, std::cerr)) {
    return *end;
  }
  if (args.size() != 1) return tb::options::UsageError(kProgram, "one script, such as tb1.bat", std::cerr);
  // A signal stops the script between commands; the one that was running has it too.
  tb::DeferredSignals signals;
  tb::cmd::SearchPathRunner programs(std::cout, settings.drives, settings.programPath);
  tb::cmd::Interpreter interpreter(std::cout, programs, settings.drives);
  return interpreter.Run(args[0]) ? interpreter.ExitStatus() : 1;
}
