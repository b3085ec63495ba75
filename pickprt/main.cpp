// PICKPRT <day> | HELP | SETUP: prints the pull lists of a day's playlists.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/program_name.h"
#include "common/runtime_error_report.h"
#include "pickprt/pickprt.h"
#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/core/settings.h"
#include "platform/printer/lpt_printer.h"
#include "platform/terminal/terminal_session.h"
#include "standard_options/standard_options.h"
#include "station_log/station_log.h"

namespace {

constexpr tb::options::Program kProgram{
    "PICKPRT",
    "usage: PICKPRT <day> | HELP | SETUP\n"
    "Prints the pull lists of the playlists A-<day>.LST onward in the current directory on\n"
    "the printer LPT1 (TB_LPT1).\n"
    "  <day>      the day code, such as MON (only the first four characters count)\n"
    "  HELP       the help screen\n"
    "  SETUP      the setup screen: the progress line's place\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"};

}  // namespace

int main(int argc, char** argv) {
  const std::string ownPath = argc > 0 ? argv[0] : "PICKPRT";
  const std::string programName = tb::common::ProgramName(ownPath, tb::common::kPickprtPathLimit);
  const tb::Settings settings = tb::settings::ReadAtStart(programName);
  const std::vector<std::string> args = tb::options::Arguments(argc, argv);
  if (auto end = tb::options::AnswerStandardOptions(kProgram, args, std::cout, std::cerr)) {
    return *end;
  }
  tb::station_log::Start(programName, settings.log, tb::station_log::Arguments(args));
  // The printer is opened before anything else of a run, as the program always has.
  tb::LptPrinter printer(settings.lpt1, settings.lpt1Status, settings.programPath);
  std::unique_ptr<tb::PrinterChannel> channel;
  try {
    channel = printer.Open();
  } catch (const tb::Error& e) {
    tb::station_log::ErrorShown(e.number());
    std::fprintf(stderr, "%s (%s)\n", tb::common::RuntimeErrorText(e.number()).c_str(), e.what());
    return tb::station_log::End(e.number());
  }
  tb::SystemClock clock;
  return tb::station_log::End(tb::RunProgram(
      programName, tb::TerminalSession::Mode::Overlay, settings.terminal, [&](tb::TerminalSession& session) {
        tb::pickprt::Devices devices{session.console(), session.keyboard(), clock, printer,
                                     *channel, settings.drives};
        tb::pickprt::RunPickprt(ownPath, args, devices);
        tb::common::WithRuntimeErrorReport(session.console(), [&] { channel->Close(); });
      }));
}
