#pragma once
// Running other programs: found by file name beside the running binary, then on the search
// path the program's main read (PATH; never the current directory), started with an argument
// vector (no shell) and waited for.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process/command_interpreter.h"

namespace tb {

// The directory holding the running program's binary.
std::filesystem::path ProgramDirectory();

// The executable file of that name (matched without regard to case) in ProgramDirectory(),
// else in the absolute directories of `searchPath` (PATH: directories parted by colons); none
// for a name holding a path separator.
std::optional<std::filesystem::path> FindProgram(std::string_view name,
                                                 std::string_view searchPath);

// Where a started program's standard output goes: the terminal, or a file (created or
// appended to; "/dev/null" for NUL).
struct ProgramOutput {
  std::filesystem::path file;  // empty: inherited
  bool append = false;
};

// Starts the program with `args` after its name in the station directory `station` (its
// current directory; the program reads its settings from the environment it inherits, with
// `variables`, NAME=value each, over it) and waits for it. Meanwhile Ctrl-C and Ctrl-\ reach
// only the program, as with system(), unless signals are being noted (DeferredSignals): then
// the caller notes them too, and a noted signal is passed on to the program. Returns its exit
// status (128 + the signal when one ended it); raises 68 when it cannot be started. An output
// file is never opened through a symbolic link. The descriptor `inherited` (-1: none) stays
// open in the program under its number; every other one this program holds is closed there.
int RunChildProgram(const std::filesystem::path& station, const std::filesystem::path& program,
                    const std::vector<std::string>& args, const ProgramOutput& output = {},
                    const std::vector<std::string>& variables = {}, int inherited = -1);

// tbutil's command interpreter: `tbcmd SCRIPT` in the station directory, found as FindProgram
// finds it on `searchPath`, with `variables` over its environment, waited for, and asked
// which program failed (ScriptReportPipe). The terminal is handed over for the run (suspend)
// and taken back afterwards (resume), so the program's screen stays shown.
class ProcessInterpreter : public CommandInterpreter {
 public:
  ProcessInterpreter(std::filesystem::path station, std::string searchPath,
                     std::vector<std::string> variables, std::function<void()> suspend,
                     std::function<void()> resume);
  ScriptEnd Run(const std::string& scriptName) override;

 private:
  std::filesystem::path station_;
  std::string searchPath_;
  std::vector<std::string> variables_;
  std::function<void()> suspend_;
  std::function<void()> resume_;
};

}  // namespace tb
