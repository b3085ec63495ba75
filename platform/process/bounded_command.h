#pragma once
// A command run on the side with a time bound: an engineer's notification command (TB_ALERT)
// that must never stop or delay the program beyond its bound, however it fails or hangs.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

struct BoundedCommandResult {
  enum class Ending { Exited, Signalled, TimedOut, NotStarted };
  Ending ending = Ending::NotStarted;
  int status = 0;  // the exit status, or the signal
};

// Runs `commandLine` through /bin/sh -c (the line is the engineer's own setting; nothing of
// `variables` or `input` is ever part of it), with `variables` (NAME=value) over this
// program's environment, `input` on its standard input and its outputs thrown away. It and
// every process it started are killed once `limit` has passed.
BoundedCommandResult RunBoundedCommand(const std::string& commandLine,
                                       const std::vector<std::string>& variables,
                                       std::string_view input, std::chrono::milliseconds limit);

// "ended with status 3", "timed out after 30 s" ...: how the command ended, for a log line.
std::string Describe(const BoundedCommandResult& result, std::chrono::milliseconds limit);

}  // namespace tb
