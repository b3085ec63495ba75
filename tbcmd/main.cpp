// tbcmd SCRIPT.BAT: runs one of the batch scripts tbutil writes.
#include <stdexcept>

#include "platform/process/deferred_signals.h"
#include "platform/process/script_report.h"
#include "program/program.h"
#include "tbcmd/interpreter.h"
#include "tbcmd/program_runner.h"

namespace {

// The search order told here is for the programs that a script names; the script itself is a DOS
// name on the drives of the settings.
constexpr const char* kUsage =
    "usage: tbcmd SCRIPT.BAT\n"
    "Runs one of the batch scripts that tbutil writes, with DOS meanings. The programs it\n"
    "names are found beside tbcmd's own binary, then on PATH (never in the current directory).\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n";

constexpr tb::program::Program kProgram{.text = {"tbcmd", kUsage}};

std::string Script(const tb::program::Args& args) {
  // No script and two scripts are refused alike, so args[0] exists below.
  if (args.size() != 1) throw std::invalid_argument("one script, such as tb1.bat");
  return args[0];
}

int RunScript(const tb::program::Context& run, const std::string& script) {
  // A signal stops the script between commands; the one that was running has it too.
  tb::DeferredSignals signals;
  tb::cmd::SearchPathRunner programs(run.out, run.settings.drives, run.settings.programPath);
  // The interpreter keeps a reference to the runner, so the runner is declared first and outlives
  // it.
  tb::cmd::Interpreter interpreter(run.out, programs, run.settings.drives);
  tb::ScriptReport report(run.settings.scriptReport);
  // False means that the named script could not be read: the message is already on run.out and no
  // command has run.
  if (!interpreter.Run(script)) return 1;
  // The name is empty when the status below comes from a built-in command, a signal or plain
  // success.
  report.FailedProgram(interpreter.FailedProgram());
  return interpreter.ExitStatus();
}

}  // namespace

int main(int argc, char** argv) {
  return tb::program::Main(argc, argv, kProgram, Script, RunScript);
}
