#include <string>
#include <vector>

#include "common/program_name.h"
#include "listbld/listbld.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/terminal_session.h"

int main(int argc, char** argv) {
  const std::string ownPath = argc > 0 ? argv[0] : "LISTBLD";
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const std::string programName = tb::common::ProgramName(ownPath, tb::common::kListbldPathLimit);
  tb::settings::CheckAtStart(programName);
  return tb::RunProgram(programName,
                        tb::TerminalSession::Mode::Overlay, [&](tb::TerminalSession& session) {
                          tb::SystemClock clock;
                          tb::listbld::Devices dev{session.console(), session.keyboard(), clock};
                          tb::listbld::RunListbld(ownPath, args, dev);
                        });
}
