#pragma once
// The command interpreter that runs the batch scripts tbutil writes.
#include <string>

namespace tb {

class CommandInterpreter {
 public:
  virtual ~CommandInterpreter() = default;
  // Runs the script (a file in the current directory) and gives the interpreter's exit
  // status once it has ended: 0 when every command succeeded, else what tbcmd reports (the
  // failing program's status, or the error number of its own failure).
  virtual int Run(const std::string& scriptName) = 0;
};

}  // namespace tb
