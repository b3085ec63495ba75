/*
 * Turns the arguments of traffic-sim into SimOptions. One pass from left to right fills in the
 * fields, so a repeated option takes its last value. Rules that involve two options are checked
 * after the pass, because the options may come in any order. Arguments that make no sense throw
 * std::invalid_argument, while a day and a date that disagree are accepted and leave a note for
 * the caller to print.
 */
#include "station/traffic_sim/options.h"

#include <stdexcept>

#include "platform/core/ascii_case.h"
#include "standard_options/standard_options.h"
#include "station/log_date/log_date.h"

namespace tb::station {

// The defaults named here (MON, 960, 1000) are set by the initializers of SimOptions and LogPlan,
// so a change to one needs a change to the other.
const char* const kUsage =
    "usage: traffic-sim [options]\n"
    "Plays the station's Traffic computer: sends a day's program log down a serial line, by\n"
    "default the other side of a new pseudo-terminal, whose path it prints.\n"
    "  --link PATH        make PATH a symbolic link to the pseudo-terminal (e.g. ./COM1,\n"
    "                     then TB_COM1=./COM1)\n"
    "  --device PATH      send over this serial device instead (e.g. /dev/ttyUSB0), once\n"
    "  --file PATH        send this log as it is instead of a generated one\n"
    "  --day DAY          MON TUE WED THU FRI SAT SUN (default MON, or --date's weekday)\n"
    "  --date MM-DD-YYYY  the date in the sign-off line (default the day's coming date,\n"
    "                     today included)\n"
    "  --programs N       that many programs instead of a full broadcast day\n"
    "  --seed N           another day's choice of titles, lengths and carts\n"
    "  --rate N           bytes per second (default 960, as 9600 bit/s)\n"
    "  --fast             as fast as the line takes them\n"
    "  --delay MS         wait after the receiver opens the line (default 1000)\n"
    "  --once             end after the first sending (default: send at every opening)\n"
    "  --fault NAME       ignore-xoff: send on through the receiver's XOFF;\n"
    "                     long-line: a 200,000-character line before the end;\n"
    "                     after-end: 65,536 more bytes after END OF LOG, no line end\n"
    "  --print            write the log to standard output and end\n"
    "  --help             show this text and end\n"
    "  --version          show the version and end\n";

SimOptions ParseOptions(const std::vector<std::string>& args, const std::string& today) {
  SimOptions o;
  // A stand-by value: it remains the date only if no --date is given and `today` cannot be parsed
  // below.
  o.plan.date = today;
  bool dayGiven = false;
  std::optional<std::chrono::sys_days> date;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves `i` on to the value, so that the loop does not read it again as an option. It takes
    // the next argument whatever it looks like: "--link --fast" makes "--fast" the path. It
    // returns false when nothing follows.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    // A missing value and a refused one both come back empty, so each caller needs a single
    // message for the two.
    auto number = [&](long low, long high) -> std::optional<long> {
      std::string text;
      if (!value(text)) return std::nullopt;
      return options::WholeNumber(text, low, high);
    };
    std::string text;
    // Parsing goes on after --help, so a bad option later in the line still throws.
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--link") {
      if (!value(o.link)) throw std::invalid_argument("--link needs a path");
    } else if (arg == "--device") {
      if (!value(o.device)) throw std::invalid_argument("--device needs a path");
    } else if (arg == "--file") {
      if (!value(o.file)) throw std::invalid_argument("--file needs a path");
    } else if (arg == "--day") {
      if (!value(text)) throw std::invalid_argument("--day needs a day");
      // Upper case comes before the lookup, so "wed" is taken as WED and stored that way.
      text = UpperAscii(text);
      if (DayName(text).empty()) throw std::invalid_argument("--day: not a day code: " + text);
      o.plan.day = text;
      dayGiven = true;
    } else if (arg == "--date") {
      if (!value(text)) throw std::invalid_argument("--date needs MM-DD-YYYY");
      DateOption given = ReadDateOption(text);
      if (!given.date) throw std::invalid_argument(given.refusal);
      date = given.date;
      // The sign-off line gets the text as typed; the parsed date serves to work out the weekday
      // after the loop.
      o.plan.date = text;
    } else if (arg == "--programs") {
      // The lowest number is 1 because 0 in the plan stands for a full broadcast day.
      auto n = number(1, 10000000);
      if (!n) throw std::invalid_argument("--programs needs a number from 1");
      o.plan.programs = static_cast<int>(*n);
    } else if (arg == "--seed") {
      // The upper limit is the largest 32-bit unsigned value, so the cast to unsigned keeps the
      // seed whole.
      auto n = number(0, 4294967295L);
      if (!n) throw std::invalid_argument("--seed needs a number");
      o.plan.seed = static_cast<unsigned>(*n);
    } else if (arg == "--rate") {
      auto n = number(1, 100000000);
      if (!n) throw std::invalid_argument("--rate needs bytes per second");
      o.bytesPerSecond = static_cast<int>(*n);
    } else if (arg == "--fast") {
      // Zero switches the pacing off. It shares its field with --rate, so whichever of the two
      // comes later decides.
      o.bytesPerSecond = 0;
    } else if (arg == "--delay") {
      auto n = number(0, 3600000);
      if (!n) throw std::invalid_argument("--delay needs milliseconds");
      o.delayMs = static_cast<int>(*n);
    } else if (arg == "--once") {
      o.once = true;
    } else if (arg == "--fault") {
      if (!value(text)) throw std::invalid_argument("--fault needs a name");
      if (text == "ignore-xoff") {
        o.ignoreXoff = true;
      } else if (text == "long-line") {
        o.plan.longLine = true;
      } else if (text == "after-end") {
        o.plan.afterEnd = true;
      } else {
        throw std::invalid_argument("--fault: unknown fault " + text);
      }
    } else if (arg == "--print") {
      o.print = true;
    } else {
      throw std::invalid_argument("unknown option " + arg);
    }
  }
  if (!o.device.empty() && !o.link.empty()) {
    throw std::invalid_argument("--link is for the pseudo-terminal, not --device");
  }
  // The day and the date agree: the one not given follows from the other.
  if (!date) {
    // With today 12-30-2026, a Wednesday, and the default MON, the log is dated 01-04-2027.
    if (auto from = ParseLogDate(today)) o.plan.date = LogDateText(ComingDate(*from, o.plan.day));
  } else if (!dayGiven) {
    // The date replaces the default MON: --date 12-30-2026 alone gives WED.
    o.plan.day = DayCodeOf(*date);
  } else if (std::string other = OtherWeekday(*date, o.plan.day); !other.empty()) {
    o.note = other + "; sent as " + std::string(DayName(o.plan.day)) + "'s log, as --day asks";
  }
  return o;
}

}  // namespace tb::station
