// EXTRACT <day>: makes EXT-<day>.DAT from LOG-<day>.DAT in the current directory.
#include "program/program.h"
#include "station/extract/day_name.h"
#include "station/extract/extract.h"

namespace {

constexpr const char* kUsage =
    "usage: EXTRACT <day>\n"
    "Makes the extracted log EXT-<day>.DAT from the received program log LOG-<day>.DAT in\n"
    "the current directory: one line for each event the playlists play, in time order.\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n";

constexpr tb::program::Program kProgram{.text = {"EXTRACT", kUsage}};

// The event count from ExtractDay is not used, and its errors pass through to the caller, so a
// return from here means success.
int Extract(const tb::program::Context& run, const std::string& day) {
  tb::station::ExtractDay(run.settings.drives, day);
  return 0;
}

}  // namespace

// What DayCommandLine returns is what Extract takes as `day`, so the two types must change
// together.
int main(int argc, char** argv) {
  return tb::program::Main(argc, argv, kProgram, tb::station::DayCommandLine, Extract);
}
