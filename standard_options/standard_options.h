#pragma once
// The options every program of the station answers the same way: --help and --version print
// the usage or the version on standard output and end with status 0; any other option
// starting with "--" is a usage error on standard error with status 2. Every program's
// skeleton answers these before the program's own words, so LISTBLD's HELP, SETUP and day keep
// their meaning.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tb::options {

struct Program {
  std::string_view name;   // as the messages name it: "LISTBLD", "tbcmd"
  std::string_view usage;  // the --help text: "usage: ..." first, every line ending "\n"
};

// The release of the PC's programs these follow, as tbutil's banner names it.
inline constexpr std::string_view kPcRelease = "v2.09";

// The version of the station's programs, set once for the whole project, with the PC's
// release: "1.0.0 (PC v2.09)".
std::string_view Version();

// For programs with options of their own: answers a --help or --version that comes before
// any "--" (the first of the two wins). Gives the exit status when the program is done.
std::optional<int> AnswerHelpOrVersion(const Program& program,
                                       const std::vector<std::string>& args, std::ostream& out);

// For programs with no long options of their own: as AnswerHelpOrVersion, and an unknown
// "--option" before any "--" is a usage error. A plain "--" ends the options and is left in
// `args` for the program, like every other argument.
std::optional<int> AnswerStandardOptions(const Program& program,
                                         const std::vector<std::string>& args,
                                         std::ostream& out, std::ostream& err);

// A command line the program cannot take: "<name>: <problem>", the usage line and where to
// read more, on `err`. Gives the exit status 2.
int UsageError(const Program& program, std::string_view problem, std::ostream& err);

// The whole number that all of `text` spells, when it lies from `low` to `high`: the one
// reading of an option's numeric value.
std::optional<long> WholeNumber(std::string_view text, long low, long high);

// For a parser of a program's own options: the value that follows the option args[i], with
// `i` moved onto it. Throws std::invalid_argument "<option> needs a value" when none follows.
const std::string& OptionValue(const std::vector<std::string>& args, std::size_t& i);

// The arguments after the program's own name.
std::vector<std::string> Arguments(int argc, char** argv);

}  // namespace tb::options
