// tbpasswd: sets the engineering password that tbutil asks for. On a terminal it asks twice
// without echo; otherwise it reads one line from standard input.
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/error.h"
#include "platform/terminal/secret_input.h"
#include "program/program.h"
#include "shell/password_file.h"

namespace {

constexpr const char* kUsage =
    "usage: tbpasswd\n"
    "Sets the engineering password that tbutil asks for, kept as hashes in TB_PASSWORD_FILE\n"
    "(default TBUTIL.PWD). On a terminal it asks twice without echo; otherwise it reads one\n"
    "line from standard input.\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n";

constexpr tb::program::Program kProgram{
    .text = {"tbpasswd", kUsage},
    .words = tb::program::Words::None};

void Refuse(const std::string& why) {
  std::cerr << "tbpasswd: " << why << "; the password is unchanged.\n";
}

// The new setting, or none (the reason told) when the engineer gave none or two that differ.
std::optional<std::string> AskSetting() {
  if (!tb::StdinIsTerminal()) {
    std::optional<std::string> line = tb::ReadInputLine();
    if (!line) Refuse("no password on standard input");
    return line;
  }
  std::optional<std::string> first = tb::ReadHiddenLine("New engineering password: ");
  if (!first) {
    Refuse("no password typed");
    return std::nullopt;
  }
  tb::WipeOnExit wipeFirst(*first);
  std::optional<std::string> again = tb::ReadHiddenLine("Type it again: ");
  if (!again || *again != *first) {
    if (again) tb::WipeSecret(*again);
    Refuse("the two entries differ");
    return std::nullopt;
  }
  return again;
}

// Sets the password; a refusal leaves the file as it was.
int SetPassword(const tb::program::Context& run, const tb::program::Args&) {
  std::optional<std::string> setting = AskSetting();
  if (!setting) return 1;
  tb::WipeOnExit wipe(*setting);
  if (std::string problem = tb::SettingProblem(*setting); !problem.empty()) {
    Refuse(problem);
    return 1;
  }
  const std::string path = run.settings.passwordFile.string();
  try {
    tb::PasswordFile::Write(path, *setting);
  } catch (const tb::FileRefused& e) {
    Refuse(e.reason());
    return e.number();
  } catch (const tb::Error& e) {
    Refuse("cannot write " + path + " (" + std::string(tb::ErrorName(e.number())) + ")");
    return e.number();
  } catch (const std::runtime_error& e) {
    Refuse(e.what());
    return 1;
  }
  run.out << "tbpasswd: the engineering password is set in " << path << ".\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return tb::program::Main(argc, argv, kProgram, SetPassword); }
