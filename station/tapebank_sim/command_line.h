#pragma once
// tapebank-sim [--seed N] [--date MM-DD-YYYY] <day>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace tb::tapebank {

struct CommandLine {
  std::string day;                // upper-cased: the lists are ?-<day>.LST on drive B:
  std::optional<DateTime> date;   // none: today's date from the clock
  std::uint32_t seed = 1;
  bool help = false;
};

inline constexpr const char* kUsage =
    "usage: tapebank-sim [--seed N] [--date MM-DD-YYYY] <day>\n"
    "Plays the day's playlists ?-<day>.LST from drive B: (TB_DRIVE_B) and writes B:ASRUN.LOG.\n";

// Throws std::invalid_argument with a message for the operator on a bad command line. A day
// is 1 to 8 letters, digits, '-' or '_': never a path, a wildcard or an extension.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace tb::tapebank
