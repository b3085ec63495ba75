#pragma once
// The batch interpreter: runs a script of the commands tbutil writes, with DOS meanings.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tbcmd/command_line.h"
#include "tbcmd/output.h"

namespace tb::cmd {

// Runs the programs that scripts name.
class ProgramRunner {
 public:
  virtual ~ProgramRunner() = default;
  // Runs the program with its arguments and waits for it; false when there is no program of
  // that name.
  virtual bool Run(std::string_view name, const std::vector<std::string>& args,
                   const Redirection& output) = 0;
};

class Interpreter {
 public:
  Interpreter(std::ostream& console, ProgramRunner& programs);
  // Runs the script (a DOS name; ".BAT" is added to a name without extension) to its end or
  // to EXIT. A script named as a command takes over, as on DOS: the first does not resume.
  // False, after "Batch file missing", when the script cannot be read.
  bool Run(std::string_view scriptName);

 private:
  bool Load(std::string_view scriptName);
  void Execute(const std::string& command, Output& out);
  void ExecuteIf(const std::string& condition, Output& out);
  void Goto(const std::string& label, Output& out);
  void Echo(const std::string& text, Output& out);
  bool ChainTo(const std::string& word);

  std::ostream& console_;
  ProgramRunner& programs_;
  bool echo_ = true;
  bool stop_ = false;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

}  // namespace tb::cmd
