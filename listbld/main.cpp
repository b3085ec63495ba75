// LISTBLD <day> | HELP | SETUP: builds a day's playlists from its extracted log.
#include <string>

#include "common/program_name.h"
#include "listbld/listbld.h"
#include "platform/core/clock.h"
#include "platform/terminal/terminal_session.h"
#include "program/program.h"

namespace {

constexpr tb::options::Program kText{
    "LISTBLD",
    "usage: LISTBLD <day> | HELP | SETUP\n"
    "Builds the playlists A-<day>.LST to D-<day>.LST from the extracted log EXT-<day>.DAT\n"
    "in the current directory, each list from its start time (LISTBLD.VAL).\n"
    "  <day>      the day code, such as MON (only the first four characters count)\n"
    "  HELP       the help screen\n"
    "  SETUP      the setup screen: the lists' start times, the progress line's place\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"};

// Gathers what a run needs from the terminal session and the settings, and returns RunProgram's
// result as its own. The arguments reach RunListbld just as Main hands them over.
int BuildLists(const tb::program::Context& run, const std::string& ownPath,
               const tb::program::Args& args) {
  using namespace tb;
  return RunProgram(run.name, TerminalSession::Mode::Overlay, run.settings.terminal,
                    [&](TerminalSession& session) {
                      // Devices keeps references, so the clock has to stand here, ahead of it, and
                      // live until RunListbld returns.
                      SystemClock clock;
                      listbld::Devices dev{session.console(), session.keyboard(), clock,
                                           run.settings.drives};
                      listbld::RunListbld(ownPath, args, dev);
                    });
}

}  // namespace

int main(int argc, char** argv) {
  // The path it was started by names the program and its setup file.
  const std::string ownPath = argc > 0 ? argv[0] : "LISTBLD";
  // The same function and limit as in RunListbld, so that the name given to Main and the one on
  // the help screen agree; change both together.
  const std::string name = tb::common::ProgramName(ownPath, tb::common::kListbldPathLimit);
  const tb::program::Program program{.text = kText, .logged = true, .name = name};
  // The callback borrows `ownPath` from this frame, so it must run before main returns. It passes
  // on the whole path, not `name`, since RunListbld derives the name itself.
  return tb::program::Main(argc, argv, program,
                           [&](const tb::program::Context& run, const tb::program::Args& args) {
                             return BuildLists(run, ownPath, args);
                           });
}
