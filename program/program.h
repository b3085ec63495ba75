#pragma once
// The one skeleton of every program of the station: the settings, first of all; the command
// line, --help and --version before the program's own words; the station log for the
// programs that do the station's work; the body; and the exit status by the station's one
// rule (docs/architecture.md, "Failures, traps and exits"): what the body returns, the status
// of an Exit that escapes it (an Error's number, "<program>: <error>" on standard error), 2
// for a command line that does not hold, 1 for a fault. A main names its Program, its parser
// (if any) and its body, and hands them to Main.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/settings.h"
#include "program/fitted_lines.h"
#include "standard_options/standard_options.h"

namespace tb::program {

using Args = std::vector<std::string>;

// What a program takes after --help and --version.
enum class Words {
  None,     // nothing: any other word is ignored
  Plain,    // words: an unknown --option is refused before the program's parser sees it
  Options,  // options of its own, which its parser reads and refuses
};

struct Program {
  options::Program text;  // the name its messages give and its usage
  Words words = Words::Plain;
  // Does the station's work: its start (once the command line is good, with the words it
  // took) and its end status are noted in the station log.
  bool logged = false;
  // The name it goes by in its reports and the station log when not its text's: LISTBLD and
  // PICKPRT are named by the path they were started by.
  std::string_view name = {};
};

struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// What a program's body works with.
struct Context {
  std::string_view name;
  const Settings& settings;
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// The skeleton once the settings are read: answers --help and --version (Words::Options: an
// unknown option is left to the parser), hands the words to `read` (a std::invalid_argument
// it throws is a usage error, status 2), notes the start, and gives the status `body`
// returns, or that of what escaped it, reported on `err`. Mains use Main, tests Run.
int Skeleton(const Program& program, const Settings& settings, const Args& args,
             const Streams& streams, const std::function<void(const Args&)>& read,
             const std::function<int(const Context&)>& body);

// A program with a parser of its own: `parse(words)` gives its command line or throws
// std::invalid_argument with the complaint; `body(context, line)` gives the exit status.
template <typename Parse, typename Body>
int Run(const Program& program, const Settings& settings, const Args& args,
        const Streams& streams, Parse parse, Body body) {
  std::optional<std::invoke_result_t<Parse&, const Args&>> line;
  return Skeleton(
      program, settings, args, streams, [&](const Args& words) { line.emplace(parse(words)); },
      [&](const Context& run) { return body(run, *line); });
}

// A program that takes its words as they are: `body(context, words)`.
template <typename Body>
int Run(const Program& program, const Settings& settings, const Args& args,
        const Streams& streams, Body body) {
  return Run(program, settings, args, streams, [](const Args& words) { return words; }, body);
}

// The name the program goes by.
std::string_view NameOf(const Program& program);
// Standard input, output and error.
Streams StandardStreams();

// A program's main: the settings of its environment (settings::ReadAtStart), its command line
// from argv, on the standard streams, whose lines fit 80 columns where they are a terminal.
template <typename... ParseAndBody>
int Main(int argc, char** argv, const Program& program, ParseAndBody... steps) {
  const FittedStandardStreams fitted;
  const Settings settings = settings::ReadAtStart(NameOf(program));
  return Run(program, settings, options::Arguments(argc, argv), StandardStreams(), steps...);
}

}  // namespace tb::program
