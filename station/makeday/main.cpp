// MAKEDAY <day>: builds the day's playlists and prints their pull lists.
#include "program/program.h"
#include "station/extract/day_name.h"
#include "station/makeday/makeday.h"

namespace {

constexpr const char* kUsage =
    "usage: MAKEDAY <day>\n"
    "Builds the day's playlists ?-<day>.LST from LOG-<day>.DAT in the current directory and\n"
    "prints their pull lists: EXTRACT's work, then LISTBLD and PICKPRT.\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n";

constexpr tb::program::Program kProgram{.text = {"MAKEDAY", kUsage}};

// Children are started in the current drive directory, the same drives ExtractDay works on, so
// that every step sees one set of files. The status of MakeDay becomes the program's own.
int BuildDay(const tb::program::Context& run, const std::string& day) {
  tb::station::SearchPathStarter programs(run.settings.drives.current, run.settings.programPath);
  return tb::station::MakeDay(run.settings.drives, day, programs, run.err);
}

}  // namespace

// The day passes the same check as EXTRACT's before BuildDay uses it in file names and hands it to
// the children.
int main(int argc, char** argv) {
  return tb::program::Main(argc, argv, kProgram, tb::station::DayCommandLine, BuildDay);
}
