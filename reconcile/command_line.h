#pragma once
// RECONCILE <day> | YYYY-MM-DD [--log FILE] [--late SECONDS] [--csv FILE] [--no-print]
#include <optional>
#include <string>
#include <vector>

namespace tb::reconcile {

struct CommandLine {
  std::string day;                // upper-cased: the lists are ?-<day>.LST; or the air date
  bool airDate = false;           // day is an air date: its lists and log from the day archive
  std::optional<std::string> log;  // none: B:ASRUN.LOG
  int tolerance = 10;             // seconds a break's start may be off
  std::optional<std::string> csv;  // none: RECON-<day>.CSV in the station directory
  bool print = true;
};

inline constexpr const char* kUsage =
    "usage: RECONCILE <day> | YYYY-MM-DD [--log FILE] [--late SECONDS] [--csv FILE] [--no-print]\n"
    "Compares the day's playlists ?-<day>.LST with an as-run log (B:ASRUN.LOG unless --log),\n"
    "or an air date's current lists with its as-run log from the day archive, writes\n"
    "RECON-<day>.CSV (or --csv FILE), keeps it in the day archive and prints the exceptions\n"
    "on LPT1. A break that starts more than --late seconds (default 10) off its time is\n"
    "late or early.\n"
    "Exit status: 0 all aired, 1 exceptions, 2 a wrong command line, else the error number.\n"
    "  --help     show this usage and end\n"
    "  --version  show the version and end\n";

// The most a break may be off and still be compared round the clock.
inline constexpr int kMaxTolerance = 12 * 3600 - 1;

// Throws std::invalid_argument with what is wrong with a bad command line. --help and
// --version are answered before (standard_options).
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace tb::reconcile
