/*
 * Reads the words in any order into a CommandLine, then checks what only the whole line can show:
 * that a day was given and that file names are not empty. When an option is repeated, its last
 * value holds.
 */
#include "reconcile/command_line.h"

#include <optional>
#include <stdexcept>

#include "days/day_argument.h"
#include "history/iso_date.h"
#include "standard_options/standard_options.h"

namespace tb::reconcile {

namespace {

int Seconds(const std::string& text) {
  // The upper limit is 43199 seconds, one short of 12 hours: at 12 hours off, early and late would
  // be the same point on the clock.
  const std::optional<long> value = options::WholeNumber(text, 0, kMaxTolerance);
  if (!value) {
    throw std::invalid_argument("--late takes whole seconds from 0 to " +
                                std::to_string(kMaxTolerance) + ", not \"" + text + "\"");
  }
  return static_cast<int>(*value);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> const std::string& { return options::OptionValue(args, i); };
    if (arg == "--log") {
      line.log = value();
    } else if (arg == "--late") {
      line.tolerance = Seconds(value());
    } else if (arg == "--csv") {
      line.csv = value();
    } else if (arg == "--no-print") {
      line.print = false;
    } else if (history::ParseIsoDate(arg) && line.day.empty()) {
      line.day = arg;
      line.airDate = true;
    } else {
      common::TakeDayArgument(arg, line.day);
    }
  }
  common::RequireDayArgument(line.day);
  // An option given an empty value is set, so it would not fall back to the default file.
  if (line.log && line.log->empty()) throw std::invalid_argument("--log needs a file");
  if (line.csv && line.csv->empty()) throw std::invalid_argument("--csv needs a file");
  return line;
}

}  // namespace tb::reconcile
