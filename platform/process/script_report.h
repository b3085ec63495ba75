#pragma once
// How tbcmd tells tbutil which program's failure ended a script, beside its exit status:
// tbutil starts it with the write end of a pipe left open and that descriptor's number in
// TB_SCRIPT_REPORT; tbcmd writes the program's name there, one line, before it ends.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/unique_fd.h"

namespace tb {

// tbutil's side, for one run of the interpreter.
class ScriptReportPipe {
 public:
  // Raises the error of a pipe that cannot be made (67 when no descriptor is left).
  ScriptReportPipe();
  // The descriptor the interpreter inherits, and the variable that names it to it.
  int WriteEnd() const { return write_.Get(); }
  std::string Variable() const;
  // Once the interpreter has ended: the program it named, or "" when it named none. Never
  // waits for a writer that is still about.
  std::string FailedProgram();

 private:
  UniqueFd read_;
  UniqueFd write_;
};

// tbcmd's side: the descriptor TB_SCRIPT_REPORT named, kept from the programs tbcmd starts.
// Without one, nothing is reported.
class ScriptReport {
 public:
  explicit ScriptReport(std::optional<int> fd);
  // The program's name and a line end; a report that cannot be written is left out, since the
  // exit status still says that the script failed.
  void FailedProgram(std::string_view program);

 private:
  UniqueFd fd_;
};

}  // namespace tb
