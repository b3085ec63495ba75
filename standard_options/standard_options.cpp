/*
 * Answers the options the programs share and offers small helpers for reading the rest.
 * FirstStandardOption picks the deciding argument and Answered turns it into output and an exit
 * status; an empty optional tells the caller to carry on with its own parsing.
 */
#include "standard_options/standard_options.h"

#include <charconv>
#include <stdexcept>

namespace tb::options {

namespace {

constexpr int kUsageStatus = 2;

enum class Answer { None, Help, Version, Unknown };

// The option's text is kept for the error message on an unknown one.
struct Found {
  Answer answer = Answer::None;
  std::string option;
};

// The first option that decides the run, scanning up to a "--".
Found FirstStandardOption(const std::vector<std::string>& args, bool refuseUnknown) {
  for (const std::string& arg : args) {
    if (arg == "--") break;
    // The first match wins: "--help --version" shows the help. An unknown option ahead of "--help"
    // wins too, but only when unknown ones are refused.
    if (arg == "--help") return {Answer::Help, arg};
    if (arg == "--version") return {Answer::Version, arg};
    if (refuseUnknown && arg.starts_with("--")) return {Answer::Unknown, arg};
  }
  return {};
}

std::optional<int> Answered(const Program& program, const Found& found, std::ostream& out,
                            std::ostream& err) {
  switch (found.answer) {
    case Answer::Help:
      out << program.usage << std::flush;
      return 0;
    case Answer::Version:
      out << program.name << " (TapeBank utilities) " << Version() << "\n" << std::flush;
      return 0;
    case Answer::Unknown:
      return UsageError(program, "unknown option " + found.option, err);
    case Answer::None:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::string_view Version() {
  // Being static, the string outlives the call, which the returned view depends on.
  static const std::string version = TB_VERSION " (PC " + std::string(kPcRelease) + ")";
  return version;
}

std::optional<int> AnswerHelpOrVersion(const Program& program,
                                       const std::vector<std::string>& args, std::ostream& out) {
  // With false the scan never yields Unknown, so the error stream goes unused and out can stand in
  // for it.
  return Answered(program, FirstStandardOption(args, false), out, out);
}

std::optional<int> AnswerStandardOptions(const Program& program,
                                         const std::vector<std::string>& args,
                                         std::ostream& out, std::ostream& err) {
  return Answered(program, FirstStandardOption(args, true), out, err);
}

int UsageError(const Program& program, std::string_view problem, std::ostream& err) {
  std::string_view usage = program.usage;
  // A usage text without a newline gives npos, and substr then takes all of it.
  std::string_view usageLine = usage.substr(0, usage.find('\n'));
  err << program.name << ": " << problem << "\n"
      << usageLine << "\n"
      << "Try '" << program.name << " --help' for more information.\n"
      << std::flush;
  return kUsageStatus;
}

std::optional<long> WholeNumber(std::string_view text, long low, long high) {
  long value = 0;
  // from_chars skips no blanks and takes no plus sign. "12x" stops before the end of the text and
  // a number too big for long sets ec, so both are refused below.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low ||
      value > high) {
    return std::nullopt;
  }
  return value;
}

// Moves i onto the value, so the caller's own increment then steps past it. The reference points
// into args and lasts as long as that element does.
const std::string& OptionValue(const std::vector<std::string>& args, std::size_t& i) {
  if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
  return args[++i];
}

std::vector<std::string> Arguments(int argc, char** argv) {
  // With argc 0 there is no program name to skip, and argv + 1 would lie beyond argv + argc.
  if (argc < 1) return {};
  return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace tb::options
