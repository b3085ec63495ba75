// tbpasswd: sets the engineering password that tbutil asks for. On a terminal it asks twice
// without echo; otherwise it reads one line from standard input.
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/error.h"
#include "platform/core/settings.h"
#include "platform/terminal/secret_input.h"
#include "shell/password_file.h"
#include "standard_options/standard_options.h"

namespace {

constexpr tb::options::Program kProgram{
    "tbpasswd",
    "usage: tbpasswd\n"
    "Sets the engineering password that tbutil asks for, kept as hashes in TB_PASSWORD_FILE\n"
    "(default TBUTIL.PWD). On a terminal it asks twice without echo; otherwise it reads one\n"
    "line from standard input.\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"};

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

}  // namespace

int main(int argc, char** argv) {
  const tb::Settings settings = tb::settings::ReadAtStart("tbpasswd");
  if (auto end = tb::options::AnswerStandardOptions(kProgram, tb::options::Arguments(argc, argv),
                                                    std::cout, std::cerr)) {
    return *end;
  }
  std::optional<std::string> setting = AskSetting();
  if (!setting) return 1;
  tb::WipeOnExit wipe(*setting);
  if (std::string problem = tb::SettingProblem(*setting); !problem.empty()) {
    Refuse(problem);
    return 1;
  }
  const std::string path = settings.passwordFile.string();
  try {
    tb::PasswordFile::Write(path, *setting);
  } catch (const tb::FileRefused& e) {
    Refuse(e.reason());
    return 1;
  } catch (const tb::Error& e) {
    Refuse("cannot write " + path + " (" + std::string(tb::ErrorName(e.number())) + ")");
    return 1;
  } catch (const std::runtime_error& e) {
    Refuse(e.what());
    return 1;
  }
  std::cout << "tbpasswd: the engineering password is set in " << path << ".\n";
  return 0;
}
