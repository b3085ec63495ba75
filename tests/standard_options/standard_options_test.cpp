#include "standard_options/standard_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tb::options {
namespace {

constexpr Program kProgram{"LISTBLD", "usage: LISTBLD <day> | HELP | SETUP\nmore\n"};

struct OptionsCase {
  std::vector<std::string> args;
  std::optional<int> status;  // none: the program goes on with its own words
  std::string out;
  std::string err;
};

const std::string kVersionLine = "LISTBLD (TapeBank utilities) " + std::string(Version()) + "\n";
std::string Unknown(const std::string& option) {
  return "LISTBLD: unknown option " + option +
         "\nusage: LISTBLD <day> | HELP | SETUP\nTry 'LISTBLD --help' for more information.\n";
}

class StandardOptionsTable : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(StandardOptionsTable, AnswerOrLeaveToTheProgram) {
  std::ostringstream out, err;
  EXPECT_EQ(AnswerStandardOptions(kProgram, GetParam().args, out, err), GetParam().status);
  EXPECT_EQ(out.str(), GetParam().out);
  EXPECT_EQ(err.str(), GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    Options, StandardOptionsTable,
    ::testing::Values(
        // The program's own words, and what only looks like an option, stay the program's.
        OptionsCase{{}, std::nullopt, "", ""}, OptionsCase{{"MON"}, std::nullopt, "", ""},
        OptionsCase{{"HELP"}, std::nullopt, "", ""},
        OptionsCase{{"-h"}, std::nullopt, "", ""}, OptionsCase{{"-"}, std::nullopt, "", ""},
        OptionsCase{{"--"}, std::nullopt, "", ""},
        OptionsCase{{"--", "--help"}, std::nullopt, "", ""},
        OptionsCase{{"--", "--x"}, std::nullopt, "", ""},
        // Anywhere before a "--"; the first deciding option wins.
        OptionsCase{{"--help"}, 0, std::string(kProgram.usage), ""},
        OptionsCase{{"MON", "--help"}, 0, std::string(kProgram.usage), ""},
        OptionsCase{{"--version"}, 0, kVersionLine, ""},
        OptionsCase{{"--version", "--x"}, 0, kVersionLine, ""},
        OptionsCase{{"--x"}, 2, "", Unknown("--x")}, OptionsCase{{"--x", "--help"}, 2, "", Unknown("--x")},
        // Neither takes a value, nor is abbreviated.
        OptionsCase{{"--help=yes"}, 2, "", Unknown("--help=yes")},
        OptionsCase{{"--vers"}, 2, "", Unknown("--vers")}));

TEST(HelpOrVersion, LeavesOtherOptionsToTheProgramsOwnParser) {
  std::ostringstream out;
  EXPECT_EQ(AnswerHelpOrVersion(kProgram, {"--seed", "4", "MON"}, out), std::nullopt);
  EXPECT_EQ(AnswerHelpOrVersion(kProgram, {"--seed", "4", "--version"}, out), 0);
  EXPECT_EQ(out.str(), kVersionLine);
}

// --version names both the package's version and the PC release tbutil's banner shows.
TEST(Version, NamesThePackageAndThePcRelease) {
  std::string version(Version());
  EXPECT_TRUE(version.ends_with(" (PC v2.09)")) << version;
  EXPECT_TRUE(!version.empty() && version[0] >= '0' && version[0] <= '9') << version;
}

}  // namespace
}  // namespace tb::options
