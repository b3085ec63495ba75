#include "tbcmd/interpreter.h"

#include "platform/core/error.h"
#include "platform/files/dos_files.h"
#include "platform/process/deferred_signals.h"
#include "tbcmd/file_commands.h"

namespace tb::cmd {

namespace {

// Far more than any script of the station.
constexpr std::size_t kScriptLimit = 64 * 1024;

bool IsBatchName(std::string_view word) {
  return word.size() > 4 && Upper(word.substr(word.size() - 4)) == ".BAT";
}

std::string ScriptFileName(std::string_view name) {
  std::string file(name);
  if (file.find('.') == std::string::npos) file += ".BAT";
  return file;
}

// DOS compares the first eight characters of a label, ignoring case.
std::string LabelKey(std::string_view label) {
  while (!label.empty() && label.front() == ':') label.remove_prefix(1);
  return Upper(SplitFirst(label).first.substr(0, 8));
}

}  // namespace

Interpreter::Interpreter(std::ostream& console, ProgramRunner& programs, dos::Drives drives)
    : console_(console), programs_(programs), drives_(std::move(drives)) {}

bool Interpreter::Load(std::string_view scriptName) {
  try {
    dos::TextInput in(drives_, ScriptFileName(scriptName), kScriptLimit);
    lines_.clear();
    while (!in.AtEnd()) lines_.push_back(in.ReadLine());
    next_ = 0;
    return true;
  } catch (const FileRefused& e) {
    Output(console_, drives_, {}).Line(e.reason());
  } catch (const Error&) {
    Output(console_, drives_, {}).Line("Batch file missing");
  }
  return false;
}

void Interpreter::Fail(int status) {
  if (status_ == 0) status_ = status;
}

bool Interpreter::Run(std::string_view scriptName) {
  if (!Load(scriptName)) return false;
  stop_ = false;
  while (!stop_ && next_ < lines_.size()) {
    CommandLine line = ParseLine(lines_[next_++]);
    if (line.command.empty() || line.command.front() == ':') continue;
    if (echo_ && !line.quiet) Output(console_, drives_, {}).Line(lines_[next_ - 1]);
    try {
      Output out(console_, drives_, line.output);
      Execute(line.command, out);
      Fail(out.Failure());
    } catch (const Error& e) {
      // The redirection target itself could not be made.
      Output(console_, drives_, {}).Line("File creation error");
      Fail(e.number());
    }
    // A signal stops the script between commands (a program has had it already).
    if (int sig = DeferredSignals::Pending()) {
      Fail(128 + sig);
      stop_ = true;
    }
  }
  return true;
}

void Interpreter::Execute(const std::string& command, Output& out) {
  auto [word, rest] = SplitFirst(command);
  std::string name = Upper(word);
  if (name == "REM") return;
  if (name == "ECHO") return Echo(rest, out);
  if (name == "GOTO") return Goto(rest, out);
  if (name == "IF") return ExecuteIf(rest, out);
  if (name == "EXIT") {
    stop_ = true;
    return;
  }
  if (name == "REN" || name == "RENAME") return RenameFiles(drives_, Words(rest), out);
  if (name == "DEL" || name == "ERASE") return DeleteFiles(drives_, Words(rest), out);
  if (name == "COPY") return CopyFiles(drives_, Words(rest), out);
  if (ChainTo(word)) return;
  RunProgram(word, rest, out);
}

void Interpreter::RunProgram(const std::string& word, const std::string& rest, Output& out) {
  if (!programs_.Run(word, Words(rest), out.Target())) return out.Line("Bad command or file name");
  if (int status = programs_.LastStatus(); status != 0) {
    if (status_ == 0) failedProgram_ = word;  // its status becomes the script's
    Fail(status);
    stop_ = true;  // nothing after a failed program may build on what it left
  }
}

void Interpreter::ExecuteIf(const std::string& condition, Output& out) {
  auto [first, afterFirst] = SplitFirst(condition);
  bool negate = Upper(first) == "NOT";
  auto [keyword, afterKeyword] = negate ? SplitFirst(afterFirst) : std::pair{first, afterFirst};
  auto [name, command] = SplitFirst(afterKeyword);
  if (Upper(keyword) != "EXIST" || name.empty() || command.empty()) {
    return out.Line("Syntax error");
  }
  if (AnyFileMatches(drives_, name, out) != negate) Execute(command, out);
}

void Interpreter::Goto(const std::string& label, Output& out) {
  std::string wanted = LabelKey(label);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    CommandLine line = ParseLine(lines_[i]);
    if (!line.command.empty() && line.command.front() == ':' && LabelKey(line.command) == wanted) {
      next_ = i + 1;
      return;
    }
  }
  out.Line("Label not found");
  stop_ = true;
}

void Interpreter::Echo(const std::string& text, Output& out) {
  std::string word = Upper(text);
  if (word == "OFF") {
    echo_ = false;
  } else if (word == "ON") {
    echo_ = true;
  } else if (text.empty()) {
    out.Line(echo_ ? "ECHO is on" : "ECHO is off");
  } else {
    out.Line(text);
  }
}

// Only a word written with ".BAT" names a script: a bare word is always a program, so a script
// left in the station directory never runs in a program's place.
bool Interpreter::ChainTo(const std::string& word) {
  if (!IsBatchName(word)) return false;
  const std::string& file = word;
  bool exists = false;
  try {
    exists = dos::Exists(drives_, file);
  } catch (const Error&) {
    // A name that is no file name names no script either.
  }
  if (!exists) return false;
  if (!Load(file)) stop_ = true;
  return true;
}

}  // namespace tb::cmd
