/*
 * Compares just the upper-cased first four characters, so "helpme" asks for help and "monday"
 * becomes the day MOND.
 */
#include "common/command_line.h"

#include "platform/core/ascii_case.h"

namespace tb::common {

CommandLine ClassifyCommandLine(const std::vector<std::string>& args) {
  if (args.size() != 1) return {CommandLine::Kind::Help, {}};
  std::string word = UpperAscii(args[0].substr(0, 4));
  if (word == "HELP") return {CommandLine::Kind::Help, {}};
  if (word == "SETU") return {CommandLine::Kind::Setup, {}};
  // An empty argument also ends here, with an empty day name.
  return {CommandLine::Kind::Day, word};
}

}  // namespace tb::common
