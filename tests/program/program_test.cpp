/*
 * Tests the frame that program::Run puts around a tool: it checks the command line, calls the
 * tool's parser and body, and turns what comes out into an exit status, a message and log events.
 * A table of cases goes through one parameterized test, with Day as the parser and the body taken
 * from the row. The later tests cover tools without a parser, a tool under another name, and
 * standard output that cannot be written. TBUTIL.LOG in the test's own StationDir shows what was
 * logged.
 */
#include "program/program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "tests/support/case_name.h"
#include "tests/support/fakes.h"

namespace tb::program {
namespace {

using testing::StationDir;

// Two lines, because --help prints the whole text while a complaint quotes just the first, as
// kUsage shows.
constexpr options::Program kText{"TOOL", "usage: TOOL [--seed N] <day>\nmore\n"};
const std::string kUsage =
    "\nusage: TOOL [--seed N] <day>\nTry 'TOOL --help' for more information.\n";

// The tool's own parser: --seed N and one day, "bad" being no day.
std::string Day(const Args& args) {
  std::string day;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--seed") {
      // The value is not used; the call is here to complain when none follows, as in the row
      // OptionWithoutItsValue.
      options::OptionValue(args, i);
    } else if (args[i] == "bad") {
      // Where this type is thrown matters: from the parser it ends in the usage text and status 2,
      // from the body in status 1.
      throw std::invalid_argument("no such day " + args[i]);
    } else {
      // A later word replaces an earlier one; with no word the day stays empty.
      day = args[i];
    }
  }
  return day;
}

// The station log's events of `program`, each line's time and program checked and cut off;
// none when no log was written.
std::vector<std::string> Events(const StationDir& dir, const std::string& program = "TOOL") {
  std::vector<std::string> events;
  if (!dir.Has("TBUTIL.LOG")) return events;
  std::istringstream lines(dir.Read("TBUTIL.LOG"));
  // A line reads as time, program, a number in brackets and the event, which is the one captured
  // group. The program name goes into the pattern as it is, so it must hold no characters special
  // to a regex.
  const std::regex form(R"(\S+ )" + program + R"(\[\d+\] (.*))");
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(line, m, form)) << line;
    // After a failed match m is empty, so the whole line is kept and shows up when the events are
    // compared.
    events.push_back(m.size() > 1 ? m[1].str() : line);
  }
  return events;
}

struct Case {
  const char* name;
  Words words;
  std::vector<std::string> args;
  std::function<int()> body;  // what the body does once the command line is good
  int status;
  std::string out;
  std::string err;
  std::vector<std::string> log;  // the events noted; none: no log written
};

// GoogleTest calls this to print a row when its test fails; without it the row would show as raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Skeleton : public ::testing::TestWithParam<Case> {};

TEST_P(Skeleton, EndsWithTheStatusOfWhatEndedIt) {
  const Case& c = GetParam();
  StationDir dir;
  std::istringstream in;
  std::ostringstream out, err;
  const Program tool{.text = kText, .words = c.words, .logged = true};
  // Day's result reaches the body as its second argument, so a row whose body runs must give MON
  // as its day.
  const int status = program::Run(tool, dir.Settings(), c.args, {in, out, err}, Day,
                                  [&](const Context& run, const std::string& day) {
                                    EXPECT_EQ(run.name, "TOOL");
                                    EXPECT_EQ(day, "MON");
                                    return c.body();
                                  });
  EXPECT_EQ(status, c.status);
  EXPECT_EQ(out.str(), c.out);
  EXPECT_EQ(err.str(), c.err);
  EXPECT_EQ(Events(dir), c.log);
}

// Returned by bodies that must not be reached: if one ran, the status would be 99 instead of the 0
// or 2 its row expects.
const int kNotRun = 99;
const std::string kVersion = "TOOL (TapeBank utilities) " + std::string(options::Version()) + "\n";

// The rows differ in where the run ends. --help wins over the "bad" beside it and prints to
// standard output with status 0. Words::Plain refuses --seed, which Day would have taken, yet
// still accepts --version. An Error ends with its own number, 53 for FileNotFound, and the log
// names it too; ProgramEnd gives the status it carries and no message; the other exceptions give 1
// and their text. Those thrown by a body come after "start" is logged, so the log still gets its
// end event.
INSTANTIATE_TEST_SUITE_P(
    Program, Skeleton,
    ::testing::Values(
        Case{"Done", Words::Plain, {"MON"}, [] { return 0; }, 0, "", "",
             {"start MON", "end status 0"}},
        Case{"TheProgramsOwnNo", Words::Plain, {"MON"}, [] { return 1; }, 1, "", "",
             {"start MON", "end status 1"}},
        // A command line that does not hold: usage, 2, and no log.
        Case{"UsageComplaint", Words::Plain, {"bad"}, [] { return kNotRun; }, 2, "",
             "TOOL: no such day bad" + kUsage, {}},
        Case{"UnknownOptionOfAPlainProgram", Words::Plain, {"--seed", "4", "MON"},
             [] { return kNotRun; }, 2, "", "TOOL: unknown option --seed" + kUsage, {}},
        Case{"OptionsOfItsOwn", Words::Options, {"--seed", "4", "MON"}, [] { return 0; }, 0, "",
             "", {"start --seed 4 MON", "end status 0"}},
        Case{"OptionWithoutItsValue", Words::Options, {"MON", "--seed"}, [] { return kNotRun; }, 2,
             "", "TOOL: --seed needs a value" + kUsage, {}},
        Case{"Help", Words::Options, {"bad", "--help"}, [] { return kNotRun; }, 0,
             std::string(kText.usage), "", {}},
        Case{"Version", Words::Plain, {"MON", "--version"}, [] { return kNotRun; }, 0, kVersion,
             "", {}},
        // What escapes the body.
        Case{"AFailedFile", Words::Plain, {"MON"},
             []() -> int { throw Error(err::FileNotFound, "LOG-MON.DAT"); }, 53, "",
             "TOOL: File not found (error 53): LOG-MON.DAT\n",
             {"start MON", "end status 53 (File not found)"}},
        Case{"ARequestedEnd", Words::Plain, {"MON"}, []() -> int { throw ProgramEnd{3}; }, 3, "",
             "", {"start MON", "end status 3"}},
        Case{"AFault", Words::Plain, {"MON"}, []() -> int { throw std::logic_error("broken"); }, 1,
             "", "TOOL: broken\n", {"start MON", "end status 1"}},
        // Only the parser's complaint is a usage error.
        Case{"TheBodysInvalidArgumentIsAFault", Words::Plain, {"MON"},
             []() -> int { throw std::invalid_argument("stoi"); }, 1, "", "TOOL: stoi\n",
             {"start MON", "end status 1"}}),
    testing::CaseName());

TEST(Skeleton, AProgramWithoutWordsIgnoresThemAndOneNotLoggedLeavesNoLog) {
  StationDir dir;
  std::istringstream in;
  std::ostringstream out, err;
  // Starts with a word in it, so that an empty seen proves the body ran and got no arguments.
  Args seen = {"not run"};
  auto body = [&](const Context&, const Args& args) {
    seen = args;
    return 0;
  };
  const Program none{.text = kText, .words = Words::None, .logged = true};
  EXPECT_EQ(program::Run(none, dir.Settings(), {"MON", "-x"}, {in, out, err}, body), 0);
  EXPECT_TRUE(seen.empty());
  // MON and -x are missing from the log as well: the start event stands without words.
  EXPECT_EQ(Events(dir), (std::vector<std::string>{"start", "end status 0"}));
  // An unknown --option is refused all the same.
  EXPECT_EQ(program::Run(none, dir.Settings(), {"--x"}, {in, out, err}, body), 2);

  // A second folder, since the first already holds a TBUTIL.LOG from the runs above.
  StationDir quiet;
  // With words left at its default, -x with its single dash reaches the body like any other word.
  // logged is left at its default too, and no log appears.
  const Program plain{.text = kText};
  EXPECT_EQ(program::Run(plain, quiet.Settings(), {"MON", "-x"}, {in, out, err}, body), 0);
  EXPECT_EQ(seen, (Args{"MON", "-x"}));
  EXPECT_FALSE(quiet.Has("TBUTIL.LOG"));
}

// LISTBLD and PICKPRT go by the name of the path they were started by; their usage keeps
// the program's own.
TEST(Skeleton, AProgramNamedByItsPathReportsAndLogsUnderThatName) {
  StationDir dir;
  std::istringstream in;
  std::ostringstream out, err;
  const Program renamed{.text = kText, .logged = true, .name = "TOOL2"};
  // Both runs below get this body; with --help it is not reached, or the result would be 61 rather
  // than 0.
  auto failing = [](const Context& run, const Args&) -> int {
    EXPECT_EQ(run.name, "TOOL2");
    throw Error(err::DiskFull, "A-MON.LST");
  };
  EXPECT_EQ(program::Run(renamed, dir.Settings(), {"MON"}, {in, out, err}, failing), err::DiskFull);
  EXPECT_EQ(err.str(), "TOOL2: Disk full (error 61): A-MON.LST\n");
  EXPECT_EQ(Events(dir, "TOOL2"),
            (std::vector<std::string>{"start MON", "end status 61 (Disk full)"}));
  EXPECT_EQ(program::Run(renamed, dir.Settings(), {"--help"}, {in, out, err}, failing), 0);
  EXPECT_EQ(out.str(), kText.usage);
}

// Output that never reaches its file fails the program, whatever its body returned: a report
// that says "whole" into a full disk says nothing.
TEST(RunProgram, StandardOutputThatCannotBeWrittenEndsNonZero) {
  // On Linux /dev/full opens normally and then fails writes as a full disk would.
  if (!std::ofstream("/dev/full")) GTEST_SKIP() << "this system has no /dev/full";
  testing::StationDir dir;
  const Program tool{.text = kText};
  // A body result of 1 gives way to the write's number just as 0 does.
  for (const int returned : {0, 1}) {
    // Opened anew for each round, because a stream that has failed stays failed.
    std::ofstream full("/dev/full");
    std::istringstream in;
    std::ostringstream err;
    const int status = program::Run(tool, dir.Settings(), {"MON"}, {in, full, err},
                           [&](const Context& run, const Args&) {
                             run.out << std::string(10000, 'x') << "\n";
                             return returned;
                           });
    // The number is the write's (61 for a full disk) where the failure still shows.
    EXPECT_TRUE(status == err::DiskFull || status == err::DeviceIoError) << status;
    // The message is built from the status that came back, so number and text must agree whichever
    // of the two it was.
    EXPECT_EQ(err.str(), std::string("TOOL: ") + Error(status, "standard output").what() + "\n");
  }
  std::istringstream in;
  std::ostringstream out, err;
  // The same tool on a stream that works ends with 0, which ties the failures above to the output
  // alone.
  EXPECT_EQ(program::Run(tool, dir.Settings(), {"MON"}, {in, out, err},
                [](const Context& run, const Args&) { run.out << "whole\n"; return 0; }),
            0);
}

}  // namespace
}  // namespace tb::program
