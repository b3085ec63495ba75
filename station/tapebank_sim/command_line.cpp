/*
 * Reads the arguments in one pass from left to right into a CommandLine. An option with a value
 * takes the next argument and moves the index past it, and whatever is not a known option goes to
 * the day parser. Bad values are thrown as std::invalid_argument.
 */
#include "station/tapebank_sim/command_line.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "days/day_argument.h"
#include "standard_options/standard_options.h"
#include "station/log_date/log_date.h"

namespace tb::tapebank {

namespace {

DateTime ParseDate(const std::string& text) {
  station::DateOption given = station::ReadDateOption(text);
  if (!given.date) throw std::invalid_argument(given.refusal);
  return station::MidnightOf(*given.date);
}

std::uint32_t WholeNumber(const std::string& what, const std::string& text) {
  // The range makes the cast below lossless.
  const std::optional<long> value = options::WholeNumber(text, 0, UINT32_MAX);
  if (!value) throw std::invalid_argument(what + " must be a whole number, not \"" + text + "\"");
  return static_cast<std::uint32_t>(*value);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Each call moves the loop's own `i`, so a branch may call this only once; `arg` still refers
    // to the option itself.
    auto value = [&]() -> const std::string& { return options::OptionValue(args, i); };
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--seed") {
      line.seed = WholeNumber("the seed", value());
    } else if (arg == "--clean") {
      line.clean = true;
    } else if (arg == "--miss") {
      line.faults.missed = WholeNumber("the count of " + arg, value());
    } else if (arg == "--late") {
      line.faults.late = WholeNumber("the count of " + arg, value());
    } else if (arg == "--fault") {
      line.faults.faulty = WholeNumber("the count of " + arg, value());
    } else if (arg == "--date") {
      line.date = ParseDate(value());
    } else {
      common::TakeDayArgument(arg, line.day);
    }
  }
  // Checked after the loop because the day may stand before or after the options; --help needs
  // none.
  if (!line.help) common::RequireDayArgument(line.day);
  return line;
}

}  // namespace tb::tapebank
