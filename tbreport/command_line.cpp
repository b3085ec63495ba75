/*
 * Turns the arguments into a CommandLine, or throws std::invalid_argument with the text to show.
 * The first argument picks the report, and each option after it is matched together with that
 * kind, so an option of another report ends as an unknown one. Rules that join two options are
 * checked after the loop, so their order does not matter.
 */
#include "tbreport/command_line.h"

#include <stdexcept>

#include "history/iso_date.h"
#include "standard_options/standard_options.h"

namespace tb::report {

namespace {

std::chrono::sys_days Date(const std::string& option, const std::string& text) {
  std::optional<std::chrono::sys_days> date = history::ParseIsoDate(text);
  if (!date) throw std::invalid_argument(option + " needs a date YYYY-MM-DD, not \"" + text + "\"");
  return *date;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  if (args.empty()) throw std::invalid_argument("which report? (airings, plays, exceptions or wear)");
  if (args[0].starts_with("-")) throw std::invalid_argument("unknown option " + args[0]);
  CommandLine line;
  if (args[0] == "airings") {
    line.kind = Kind::Airings;
  } else if (args[0] == "plays") {
    line.kind = Kind::Plays;
  } else if (args[0] == "exceptions") {
    line.kind = Kind::Exceptions;
  } else if (args[0] == "wear") {
    line.kind = Kind::Wear;
  } else {
    throw std::invalid_argument("unknown report " + args[0]);
  }
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Called only inside the branch that matched, so a refused option never asks for its value.
    auto value = [&]() -> const std::string& { return options::OptionValue(args, i); };
    if (arg == "--cart" && line.kind == Kind::Airings) {
      const std::string& cart = value();
      if (!options::WholeNumber(cart, 1000, 9999)) {
        throw std::invalid_argument("--cart takes a cassette number 1000 to 9999, not \"" + cart + "\"");
      }
      // Kept as text, since it is compared with the airings' cassette field as text; the number
      // serves the range check alone.
      line.cart = cart;
    } else if (arg == "--title" && line.kind == Kind::Airings) {
      line.title = value();
      // An empty text would be found in every title.
      if (line.title->empty()) throw std::invalid_argument("--title needs a text");
    } else if (arg == "--limit" && line.kind == Kind::Wear) {
      const std::optional<long> limit = options::WholeNumber(value(), 1, 32767);
      if (!limit) throw std::invalid_argument("--limit takes a number of plays from 1 to 32767");
      line.limit = static_cast<int>(*limit);
    } else if (arg == "--from" && line.kind != Kind::Wear) {
      line.from = Date(arg, value());
    } else if (arg == "--to" && line.kind != Kind::Wear) {
      line.to = Date(arg, value());
    } else if (arg == "--csv") {
      line.csv = value();
      if (line.csv->empty()) throw std::invalid_argument("--csv needs a file");
    } else if (arg == "--archive") {
      line.archives.push_back(value());
      if (line.archives.back().empty()) throw std::invalid_argument("--archive needs a folder");
    } else {
      throw std::invalid_argument("unknown option " + arg);
    }
  }
  // Equal means both given or neither, and each is refused.
  if (line.kind == Kind::Airings && line.cart.has_value() == line.title.has_value()) {
    throw std::invalid_argument("airings needs --cart N or --title TEXT");
  }
  // Equal dates pass as a span of one day. With one date given, RunReport works out the other.
  if (line.from && line.to && *line.from > *line.to) {
    throw std::invalid_argument("--from is after --to");
  }
  return line;
}

}  // namespace tb::report
