#pragma once
// Taking a script line apart: the "@" that keeps it from being echoed, the output
// redirection, and the words of the command.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tbcmd/output.h"

namespace tb::cmd {

struct CommandLine {
  bool quiet = false;       // started with "@"
  std::string command;      // the line without "@", the redirection and outer blanks
  Redirection output;
};

CommandLine ParseLine(std::string_view line);

// The first blank-separated word and the rest, both without outer blanks.
std::pair<std::string, std::string> SplitFirst(std::string_view text);
std::vector<std::string> Words(std::string_view text);
std::string Upper(std::string_view text);

}  // namespace tb::cmd
