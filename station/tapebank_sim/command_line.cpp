#include "station/tapebank_sim/command_line.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "common/day_argument.h"
#include "platform/ascii_case.h"
#include "standard_options/standard_options.h"

namespace tb::tapebank {

namespace {

int Number(std::string_view text) {
  return static_cast<int>(options::WholeNumber(text, 0, 9999).value_or(-1));
}

DateTime ParseDate(const std::string& text) {
  int month = -1, day = -1, year = -1;
  if (text.size() == 10 && text[2] == '-' && text[5] == '-') {
    month = Number(std::string_view(text).substr(0, 2));
    day = Number(std::string_view(text).substr(3, 2));
    year = Number(std::string_view(text).substr(6, 4));
  }
  if (month < 1 || month > 12 || day < 1 || day > 31 || year < 0) {
    throw std::invalid_argument("the date must read MM-DD-YYYY, not \"" + text + "\"");
  }
  DateTime date;
  date.year = year;
  date.month = month;
  date.day = day;
  return date;
}

std::uint32_t WholeNumber(const std::string& what, const std::string& text) {
  const std::optional<long> value = options::WholeNumber(text, 0, UINT32_MAX);
  if (!value) throw std::invalid_argument(what + " must be a whole number, not \"" + text + "\"");
  return static_cast<std::uint32_t>(*value);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine line;
  bool haveDay = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> const std::string& { return options::OptionValue(args, i); };
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--seed") {
      line.seed = WholeNumber("the seed", value());
    } else if (arg == "--miss") {
      line.faults.missed = WholeNumber("the count of " + arg, value());
    } else if (arg == "--late") {
      line.faults.late = WholeNumber("the count of " + arg, value());
    } else if (arg == "--fault") {
      line.faults.faulty = WholeNumber("the count of " + arg, value());
    } else if (arg == "--date") {
      line.date = ParseDate(value());
    } else if (!arg.empty() && arg[0] == '-') {
      throw std::invalid_argument("unknown option " + arg);
    } else if (haveDay) {
      throw std::invalid_argument("one day only");
    } else if (!common::IsDayArgument(arg)) {
      throw std::invalid_argument("\"" + arg +
                                  "\" is not a day name (1 to 8 letters or digits, such as MON)");
    } else {
      line.day = UpperAscii(arg);
      haveDay = true;
    }
  }
  if (!haveDay && !line.help) throw std::invalid_argument("which day? (such as MON)");
  return line;
}

}  // namespace tb::tapebank
