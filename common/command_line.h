#pragma once
// What a LISTBLD or PICKPRT command line asks for: exactly one argument, of which only the
// first four characters count.
#include <string>
#include <vector>

namespace tb::common {

struct CommandLine {
  enum class Kind { Help, Setup, Day };
  Kind kind = Kind::Help;
  std::string dayName;  // with Kind::Day: the argument's first 4 characters, upper-cased
};

// `args` without the program's own name. None or more than one: help; "HELP": help;
// "SETU" (SETUP, setupx ...): setup; anything else names the day.
CommandLine ClassifyCommandLine(const std::vector<std::string>& args);

}  // namespace tb::common
