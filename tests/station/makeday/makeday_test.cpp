/*
 * Runs MakeDay for MON on a station directory, with a starter that records programs instead of
 * running them. Each case chooses whether the log exists and which status each program returns,
 * then checks the final status, the programs started, the messages and the extract file.
 */
#include "station/makeday/makeday.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/fakes.h"

namespace tb::station {
namespace {

class RecordingStarter : public ProgramStarter {
 public:
  std::map<std::string, int> statuses{{"LISTBLD", 0}, {"PICKPRT", 0}};  // absent: not found
  std::vector<std::string> runs;
  std::optional<int> Start(std::string_view program, std::string_view day) override {
    auto it = statuses.find(std::string(program));
    // A program absent from the map returns before it is recorded, so `runs` holds only programs
    // that were found.
    if (it == statuses.end()) return std::nullopt;
    runs.push_back(std::string(program) + " " + std::string(day));
    return it->second;
  }
};

const char kLog[] =
    "MONDAY   03-15-1991\r\n"
    "10:00:00 00:30:00 \"MORNING NEWS    \" 1234 5678                                     \r\n";

struct Case {
  const char* name;
  bool haveLog;
  std::map<std::string, int> statuses;
  int status;
  std::vector<std::string> runs;
  std::string messages;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class MakeDayRuns : public ::testing::TestWithParam<Case> {};

TEST_P(MakeDayRuns, ExtractThenBuildThenPrint) {
  const Case& c = GetParam();
  testing::StationDir station;
  if (c.haveLog) station.Write("LOG-MON.DAT", kLog);
  RecordingStarter programs;
  programs.statuses = c.statuses;
  std::ostringstream messages;
  EXPECT_EQ(MakeDay(station.Drives(), "MON", programs, messages), c.status);
  EXPECT_EQ(programs.runs, c.runs);
  EXPECT_EQ(messages.str(), c.messages);
  // The extract file stays even when a later program fails or is not found; only a missing log
  // leaves none.
  EXPECT_EQ(station.Has("EXT-MON.DAT"), c.haveLog);
}

// The first failure ends the run and gives its status: 106 from LISTBLD comes back unchanged, and
// PICKPRT is never started.
const Case kCases[] = {
    {"AllThree", true, {{"LISTBLD", 0}, {"PICKPRT", 0}}, 0, {"LISTBLD MON", "PICKPRT MON"}, ""},
    {"NoLogBuildsNothing", false, {{"LISTBLD", 0}, {"PICKPRT", 0}}, 53, {},
     "MAKEDAY: File not found (error 53): LOG-MON.DAT\r\n"},
    {"MissingPrinterProgram", true, {{"LISTBLD", 0}}, 1, {"LISTBLD MON"},
     "MAKEDAY: PICKPRT not found\r\n"},
    {"FailedBuildPrintsNothing", true, {{"LISTBLD", 106}, {"PICKPRT", 0}}, 106, {"LISTBLD MON"},
     ""},
};

INSTANTIATE_TEST_SUITE_P(MakeDay, MakeDayRuns, ::testing::ValuesIn(kCases),
                         testing::CaseName());

}  // namespace
}  // namespace tb::station
