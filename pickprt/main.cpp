// PICKPRT <day> | HELP | SETUP: prints the pull lists of a day's playlists.
#include <memory>
#include <ostream>
#include <string>

#include "common/program_name.h"
#include "common/runtime_error_report.h"
#include "pickprt/pickprt.h"
#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/printer/lpt_printer.h"
#include "platform/terminal/terminal_session.h"
#include "program/program.h"
#include "station_log/station_log.h"

namespace {

constexpr tb::options::Program kText{
    "PICKPRT",
    "usage: PICKPRT <day> | HELP | SETUP\n"
    "Prints the pull lists of the playlists A-<day>.LST onward in the current directory on\n"
    "the printer LPT1 (TB_LPT1).\n"
    "  <day>      the day code, such as MON (only the first four characters count)\n"
    "  HELP       the help screen\n"
    "  SETUP      the setup screen: the progress line's place\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"};

// The pull lists of the day named by `args`, printed on LPT1. The printer is opened before
// anything else of a run, as the program always has; one that cannot be opened ends the run
// with the run-time error report.
int PrintPullLists(const tb::program::Context& run, const std::string& ownPath,
                   const tb::program::Args& args) {
  using namespace tb;
  LptPrinter printer(run.settings.lpt1, run.settings.lpt1Status, run.settings.programPath);
  std::unique_ptr<PrinterChannel> channel;
  try {
    channel = printer.Open();
  } catch (const Error& e) {
    station_log::ErrorShown(e.number());
    run.err << common::RuntimeErrorText(e.number()) << " (" << e.what() << ")\n" << std::flush;
    return e.number();
  }
  SystemClock clock;
  return RunProgram(run.name, TerminalSession::Mode::Overlay, run.settings.terminal,
                    [&](TerminalSession& session) {
                      pickprt::Devices devices{session.console(), session.keyboard(), clock,
                                               printer, *channel, run.settings.drives};
                      pickprt::RunPickprt(ownPath, args, devices);
                      common::WithRuntimeErrorReport(session.console(), [&] { channel->Close(); });
                    });
}

}  // namespace

int main(int argc, char** argv) {
  // The path it was started by names the program and its setup file.
  const std::string ownPath = argc > 0 ? argv[0] : "PICKPRT";
  const std::string name = tb::common::ProgramName(ownPath, tb::common::kPickprtPathLimit);
  const tb::program::Program program{.text = kText, .logged = true, .name = name};
  return tb::program::Main(argc, argv, program,
                           [&](const tb::program::Context& run, const tb::program::Args& args) {
                             return PrintPullLists(run, ownPath, args);
                           });
}
