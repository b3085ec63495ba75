#include "tbcmd/program_runner.h"

#include "platform/core/error.h"
#include "platform/core/settings.h"
#include "platform/files/dos_files.h"
#include "platform/process/process_interpreter.h"

namespace tb::cmd {

bool SearchPathRunner::Run(std::string_view name, const std::vector<std::string>& args,
                           const Redirection& output) {
  std::optional<std::filesystem::path> program = FindProgram(name, searchPath_);
  // LISTBLD.EXE names the program LISTBLD.
  std::string upper = Upper(name);
  if (!program && upper.size() > 4 &&
      (upper.ends_with(".EXE") || upper.ends_with(".COM"))) {
    program = FindProgram(name.substr(0, name.size() - 4), searchPath_);
  }
  if (!program) return false;
  ProgramOutput to;
  if (output.IsNul()) {
    to.file = "/dev/null";
  } else if (!output.target.empty()) {
    to.file = dos::Resolve(drives_, output.target);
    to.append = true;  // the redirection has already created or emptied it
  }
  console_.flush();
  status_ = 0;
  try {
    // The report is tbcmd's own: a program of the script sees no such descriptor.
    status_ = RunChildProgram(drives_.current, *program, args, to,
                              {std::string(settings::kScriptReport) + "="});
  } catch (const Error&) {
    return false;
  }
  return true;
}

}  // namespace tb::cmd
