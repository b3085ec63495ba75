// How a script ends: a failed program ends it with its status; a built-in command that fails
// lets it go on but leaves its error number as the status; links are never written through.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "platform/core/error.h"
#include "tbcmd/interpreter.h"
#include "tests/support/case_name.h"
#include "tests/support/fakes.h"

namespace tb::cmd {
namespace {

using testing::StationDir;

// Programs with the exit statuses a case gives them; each run recorded by name.
class StatusRunner : public ProgramRunner {
 public:
  std::map<std::string, int> statuses;
  std::vector<std::string> runs;
  bool Run(std::string_view name, const std::vector<std::string>&, const Redirection&) override {
    auto it = statuses.find(std::string(name));
    if (it == statuses.end()) return false;
    runs.push_back(it->first);
    last_ = it->second;
    return true;
  }
  int LastStatus() const override { return last_; }

 private:
  int last_ = 0;
};

struct StatusCase {
  const char* name;
  std::map<std::string, int> programs;
  std::string script;  // lines separated by "\n"
  int status;
  std::vector<std::string> runs;
  bool noDriveB = false;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class ExitStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ExitStatus, IsWhatAnErrorlevelWouldShow) {
  const StatusCase& c = GetParam();
  StationDir station;
  if (c.noDriveB) std::filesystem::remove(station.DriveB());
  station.Write("A-MON.LST", "a");
  std::string script;
  for (char ch : c.script) script += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  station.Write("T.BAT", script);
  std::ostringstream console;
  StatusRunner programs;
  programs.statuses = c.programs;
  Interpreter interpreter(console, programs, station.Drives());
  EXPECT_TRUE(interpreter.Run("T.BAT"));
  EXPECT_EQ(interpreter.ExitStatus(), c.status) << console.str();
  EXPECT_EQ(programs.runs, c.runs);
}

const StatusCase kStatusCases[] = {
    {"AllWell", {{"EXTRACT", 0}, {"LISTBLD", 0}}, "@echo off\nEXTRACT MON\nLISTBLD MON", 0,
     {"EXTRACT", "LISTBLD"}},
    {"AFailedProgramEndsTheScript", {{"EXTRACT", 61}, {"LISTBLD", 0}},
     "@echo off\nEXTRACT MON\nLISTBLD MON\nDEL A-MON.LST", 61, {"EXTRACT"}},
    {"AProgramEndedByASignal", {{"MAKEDAY", 130}}, "@echo off\nMAKEDAY MON\nDEL A-MON.LST", 130,
     {"MAKEDAY"}},
    {"ABuiltInFailureLetsTheScriptGoOn", {{"LISTBLD", 0}},
     "@echo off\nCOPY A-MON.LST B: > nul\nLISTBLD MON", 71, {"LISTBLD"}, true},
    {"TheFirstFailureCounts", {}, "@echo off\nDEL NONE.DAT\nCOPY A-MON.LST B:", 53, {}, true},
    {"AnUnknownCommandLeavesTheStatus", {}, "@echo off\nFORMAT B:\nIF A.DAT DEL A.DAT", 0, {}},
};

INSTANTIATE_TEST_SUITE_P(Tbcmd, ExitStatus, ::testing::ValuesIn(kStatusCases),
                         testing::CaseName());

// COPY, REN's and redirection's targets that are links or no regular files are refused by
// name, and what they point at is never written.
TEST(Tbcmd, NeverWritesThroughALinkOrIntoANonRegularFile) {
  StationDir station;
  station.Write("A-MON.LST", "new list");
  station.Write("ELSEWHERE", "outside");
  namespace fs = std::filesystem;
  fs::create_symlink(station.Path() / "ELSEWHERE", station.DriveB() / "A-MON.LST");
  fs::create_symlink(station.Path() / "ELSEWHERE", station.Path() / "OUT.TXT");
  fs::create_directory(station.Path() / "LOG.TXT");
  station.Write("T.BAT",
                "@echo off\r\nCOPY ?-MON.LST B:\r\nECHO x > OUT.TXT\r\nECHO y >> out.txt\r\n"
                "COPY A-MON.LST LOG.TXT\r\n");
  std::ostringstream console;
  StatusRunner programs;
  Interpreter interpreter(console, programs, station.Drives());
  EXPECT_TRUE(interpreter.Run("T.BAT"));
  EXPECT_EQ(interpreter.ExitStatus(), err::PathFileAccessError);
  EXPECT_EQ(station.Read("ELSEWHERE"), "outside");
  EXPECT_TRUE(fs::is_symlink(station.DriveB() / "A-MON.LST"));
  EXPECT_TRUE(fs::is_directory(station.Path() / "LOG.TXT"));
  const std::string shown = console.str();
  EXPECT_NE(shown.find("B:A-MON.LST is a symbolic link, not a regular file: not written"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("File creation error"), std::string::npos) << shown;
  EXPECT_NE(shown.find("LOG.TXT is a directory"), std::string::npos) << shown;
}

}  // namespace
}  // namespace tb::cmd
