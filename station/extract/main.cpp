// EXTRACT <day>: makes EXT-<day>.DAT from LOG-<day>.DAT in the current directory.
#include <iostream>

#include "platform/core/error.h"
#include "platform/core/settings.h"
#include "standard_options/standard_options.h"
#include "station/extract/day_name.h"
#include "station/extract/extract.h"

namespace {

constexpr tb::options::Program kProgram{
    "EXTRACT",
    "usage: EXTRACT <day>\n"
    "Makes the extracted log EXT-<day>.DAT from the received program log LOG-<day>.DAT in\n"
    "the current directory: one line for each event the playlists play, in time order.\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"};

}  // namespace

int main(int argc, char** argv) {
  const tb::Settings settings = tb::settings::ReadAtStart("EXTRACT");
  const std::vector<std::string> args = tb::options::Arguments(argc, argv);
  if (auto end = tb::options::AnswerStandardOptions(kProgram, args, std::cout, std::cerr)) {
    return *end;
  }
  if (args.size() != 1 || !tb::station::IsPlainDayName(args[0])) {
    return tb::options::UsageError(kProgram, "one day, such as MON", std::cerr);
  }
  std::string day = args[0];
  try {
    tb::station::ExtractDay(settings.drives, day);
  } catch (const tb::Error& e) {
    std::cout << "EXTRACT: " << e.what() << "\r\n";
    return e.number();
  }
  return 0;
}
