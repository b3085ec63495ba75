// MAKEDAY <day>: builds the day's playlists and prints their pull lists.
#include <iostream>

#include "platform/core/settings.h"
#include "standard_options/standard_options.h"
#include "station/extract/day_name.h"
#include "station/makeday/makeday.h"

namespace {

constexpr tb::options::Program kProgram{
    "MAKEDAY",
    "usage: MAKEDAY <day>\n"
    "Builds the day's playlists ?-<day>.LST from LOG-<day>.DAT in the current directory and\n"
    "prints their pull lists: EXTRACT's work, then LISTBLD and PICKPRT.\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"};

}  // namespace

int main(int argc, char** argv) {
  const tb::Settings settings = tb::settings::ReadAtStart("MAKEDAY");
  const std::vector<std::string> args = tb::options::Arguments(argc, argv);
  if (auto end = tb::options::AnswerStandardOptions(kProgram, args, std::cout, std::cerr)) {
    return *end;
  }
  if (args.size() != 1 || !tb::station::IsPlainDayName(args[0])) {
    return tb::options::UsageError(kProgram, "one day, such as MON", std::cerr);
  }
  tb::station::SearchPathStarter programs(settings.drives.current, settings.programPath);
  return tb::station::MakeDay(settings.drives, args[0], programs, std::cout);
}
