// LISTBLD <day> | HELP | SETUP: builds a day's playlists from its extracted log.
#include <iostream>
#include <string>
#include <vector>

#include "common/program_name.h"
#include "listbld/listbld.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/terminal/terminal_session.h"
#include "standard_options/standard_options.h"
#include "station_log/station_log.h"

namespace {

constexpr tb::options::Program kProgram{
    "LISTBLD",
    "usage: LISTBLD <day> | HELP | SETUP\n"
    "Builds the playlists A-<day>.LST to D-<day>.LST from the extracted log EXT-<day>.DAT\n"
    "in the current directory, each list from its start time (LISTBLD.VAL).\n"
    "  <day>      the day code, such as MON (only the first four characters count)\n"
    "  HELP       the help screen\n"
    "  SETUP      the setup screen: the lists' start times, the progress line's place\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"};

}  // namespace

int main(int argc, char** argv) {
  const std::string ownPath = argc > 0 ? argv[0] : "LISTBLD";
  const std::string programName = tb::common::ProgramName(ownPath, tb::common::kListbldPathLimit);
  const tb::Settings settings = tb::settings::ReadAtStart(programName);
  const std::vector<std::string> args = tb::options::Arguments(argc, argv);
  if (auto end = tb::options::AnswerStandardOptions(kProgram, args, std::cout, std::cerr)) {
    return *end;
  }
  tb::station_log::Start(programName, settings.log, tb::station_log::Arguments(args));
  return tb::station_log::End(tb::RunProgram(
      programName, tb::TerminalSession::Mode::Overlay, settings.terminal, [&](tb::TerminalSession& session) {
        tb::SystemClock clock;
        tb::listbld::Devices dev{session.console(), session.keyboard(), clock, settings.drives};
        tb::listbld::RunListbld(ownPath, args, dev);
      }));
}
