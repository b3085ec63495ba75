#include "common/command_line.h"

namespace tb::common {

namespace {
// a-z only, as the programs always have.
std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return text;
}
}  // namespace

CommandLine ClassifyCommandLine(const std::vector<std::string>& args) {
  if (args.size() != 1) return {CommandLine::Kind::Help, {}};
  std::string word = UpperAscii(args[0].substr(0, 4));
  if (word == "HELP") return {CommandLine::Kind::Help, {}};
  if (word == "SETU") return {CommandLine::Kind::Setup, {}};
  return {CommandLine::Kind::Day, word};
}

}  // namespace tb::common
