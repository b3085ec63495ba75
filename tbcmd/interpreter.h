#pragma once
// The batch interpreter: runs a script of the commands tbutil writes, with DOS meanings.
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/drives.h"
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
  // The exit status of the program run last (128 + the signal when one ended it).
  virtual int LastStatus() const { return 0; }
};

class Interpreter {
 public:
  // The script's DOS names lie on `drives`.
  Interpreter(std::ostream& console, ProgramRunner& programs, dos::Drives drives);
  // Runs the script (a DOS name; ".BAT" is added to a name without extension) to its end or
  // to EXIT. A script named as a command with its extension takes over, as on DOS: the first
  // does not resume. A program that fails ends the script. False, after "Batch file missing",
  // when the script cannot be read.
  bool Run(std::string_view scriptName);
  // How the script ended, as an ERRORLEVEL would show it: the status of the program that
  // failed and ended it, else the error number of the first built-in command that failed
  // (61 a full disk, 71 drive B: not ready, 75 a refused link ...), else 128 + the signal
  // that stopped it, else 0.
  int ExitStatus() const { return status_; }
  // The program whose status ExitStatus() is, as the script names it ("MAKEDAY"); empty when
  // it is no program's.
  const std::string& FailedProgram() const { return failedProgram_; }

 private:
  bool Load(std::string_view scriptName);
  void Execute(const std::string& command, Output& out);
  void ExecuteIf(const std::string& condition, Output& out);
  void Goto(const std::string& label, Output& out);
  void Echo(const std::string& text, Output& out);
  bool ChainTo(const std::string& word);
  void RunProgram(const std::string& word, const std::string& rest, Output& out);
  void Fail(int status);

  std::ostream& console_;
  ProgramRunner& programs_;
  dos::Drives drives_;
  bool echo_ = true;
  bool stop_ = false;
  int status_ = 0;
  std::string failedProgram_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

}  // namespace tb::cmd
