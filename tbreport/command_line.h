#pragma once
// tbreport airings (--cart N | --title TEXT) | plays  [--from DATE] [--to DATE]
//          [--csv FILE] [--archive DIR]...    (plays and exceptions likewise)
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tb::report {

enum class Kind { Airings, Plays, Exceptions, Wear };

struct CommandLine {
  Kind kind = Kind::Airings;
  std::optional<std::string> cart;
  std::optional<std::string> title;
  std::optional<std::chrono::sys_days> from, to;  // none: the last 31 days up to today
  std::optional<std::string> csv;                 // "-": standard output
  std::vector<std::string> archives;              // none: the station's own
  std::optional<int> limit;                       // wear: none, TB_WEAR_LIMIT
};

inline constexpr const char* kUsage =
    "usage: tbreport airings (--cart N | --title TEXT) [--from DATE] [--to DATE] [--csv FILE]\n"
    "                [--archive DIR]...\n"
    "       tbreport plays | exceptions [--from DATE] [--to DATE] [--csv FILE] [--archive DIR]...\n"
    "       tbreport wear [--limit N] [--csv FILE] [--archive DIR]...\n"
    "Reports over the day archive, dates YYYY-MM-DD, both inclusive (default: the last 31\n"
    "days), printed on LPT1, or as CSV with --csv FILE (- for standard output):\n"
    "  airings  every airing of a cassette or a title, with its status, and the count: the\n"
    "           affidavit of performance\n"
    "  plays    the plays of every cassette over the dates, from the archived as-run logs\n"
    "  exceptions  every late, early, fault, missed and unscheduled item per date\n"
    "  wear [--limit N]  cassettes by play count (cassette.rpt), their plays in the last 30\n"
    "           days and the date each reaches the limit (TB_WEAR_LIMIT) at that rate\n"
    "  --archive DIR  another station's day archive (repeatable), with a station column;\n"
    "           wear reads that station's cassette.rpt from the folder holding DIR\n"
    "Exit status: 0 results, 1 none, 2 an error (a bad date, an unreadable archive).\n"
    "  --help     show this usage and end\n"
    "  --version  show the version and end\n";

// Throws std::invalid_argument with what is wrong.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace tb::report
