// PICKPRT <day> | HELP | SETUP: prints the pull lists of a day's playlists.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/program_name.h"
#include "common/runtime_error_report.h"
#include "pickprt/pickprt.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/lpt_printer.h"
#include "platform/settings.h"
#include "platform/terminal_session.h"

int main(int argc, char** argv) {
  const std::string ownPath = argc > 0 ? argv[0] : "PICKPRT";
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const std::string programName = tb::common::ProgramName(ownPath, tb::common::kPickprtPathLimit);
  tb::settings::CheckAtStart(programName);
  // The printer is opened before anything else, as the program always has.
  tb::LptPrinter printer;
  std::unique_ptr<tb::PrinterChannel> channel;
  try {
    channel = printer.Open();
  } catch (const tb::Error& e) {
    std::fprintf(stderr, "%s (%s)\n", tb::common::RuntimeErrorText(e.number()).c_str(), e.what());
    return e.number();
  }
  tb::SystemClock clock;
  return tb::RunProgram(programName,
                        tb::TerminalSession::Mode::Overlay,
                        [&](tb::TerminalSession& session) {
                          tb::pickprt::Devices devices{session.console(), session.keyboard(),
                                                       clock, printer, *channel};
                          tb::pickprt::RunPickprt(ownPath, args, devices);
                          tb::common::WithRuntimeErrorReport(session.console(),
                                                             [&] { channel->Close(); });
                        });
}
