#pragma once
// The command interpreter that runs the batch scripts tbutil writes.
#include <string>

#include "platform/core/error.h"

namespace tb {

// How a script ended.
struct ScriptEnd {
  // 0 when every command succeeded, else what tbcmd reports: the status of the program whose
  // failure ended the script, or the error number of its own command that failed.
  int status = 0;
  // That program, as the script names it ("MAKEDAY"); empty when no program failed.
  std::string failedProgram;
};

class CommandInterpreter {
 public:
  virtual ~CommandInterpreter() = default;
  // Runs the script (a file in the current directory) and says how it ended once the
  // interpreter has.
  virtual ScriptEnd Run(const std::string& scriptName) = 0;
};

// A program of a script that ended with a failure status. The status is the program's own,
// not a PC error number, though it stands where one would.
class ProgramFailed : public Error {
 public:
  ProgramFailed(const std::string& program, int status)
      : Error(status, program, program + " ended with exit status " + std::to_string(status)) {}
  const std::string& program() const { return detail(); }
};

}  // namespace tb
