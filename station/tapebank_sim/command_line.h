#pragma once
// tapebank-sim [--seed N] [--date MM-DD-YYYY] [--clean] [--miss N] [--late N] [--fault N] <day>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "station/tapebank_sim/play_day.h"

namespace tb::tapebank {

struct CommandLine {
  std::string day;                // upper-cased: the lists are ?-<day>.LST on drive B:
  std::optional<DateTime> date;   // none: the day's coming date by the clock, today included
  std::uint32_t seed = 1;
  Faults faults;
  bool clean = false;
  bool help = false;
};

inline constexpr const char* kUsage =
    "usage: tapebank-sim [--seed N] [--date MM-DD-YYYY] [--clean] [--miss N] [--late N]\n"
    "                    [--fault N] <day>\n"
    "Plays the day's playlists ?-<day>.LST from drive B: (TB_DRIVE_B) and writes B:ASRUN.LOG.\n"
    "The log is dated --date (a real date from 1980 to 2099), or else the day's coming date,\n"
    "today included.\n"
    "--miss, --late and --fault: N carts never played, N breaks started more than a minute\n"
    "late, N carts played with an error code, chosen by the seed.\n"
    "--clean: none of the machine's own now-and-then error codes; every cart airs as listed\n"
    "but for the faults asked for.\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n";

// Throws std::invalid_argument with a message for the operator (without the program's name)
// on a bad command line. A day is 1 to 8 letters, digits, '-' or '_': never a path, a
// wildcard or an extension.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace tb::tapebank
