#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process/process_interpreter.h"
#include "tests/support/child_process.h"
#include "tests/support/fakes.h"

namespace tb {
namespace {

using testing::StationDir;

void MakeExecutable(const std::filesystem::path& path, const std::string& body) {
  std::filesystem::create_directories(path.parent_path());
  FILE* f = std::fopen(path.c_str(), "w");
  std::fputs(body.c_str(), f);
  std::fclose(f);
  ::chmod(path.c_str(), 0755);
}

TEST(ProgramSearch, FindsByNameOnPathButNeverInTheCurrentDirectory) {
  StationDir station;
  MakeExecutable(station.Path() / "HERE", "#!/bin/sh\n");
  MakeExecutable(station.Path() / "tools" / "Listbld", "#!/bin/sh\n");
  const std::string path = ".::tools:" + (station.Path() / "tools").string();

  // Looked for from within the station directory, where "." and the empty entry would lead; in
  // a child, so that the test's own directory stays as it is.
  const int found = testing::RunInChild([&] {
    if (::chdir(station.Path().c_str()) != 0) return 2;
    return FindProgram("HERE", path) || FindProgram("./HERE", path) ||
                   FindProgram((station.Path() / "HERE").string(), path)
               ? 1
               : 0;
  });
  EXPECT_EQ(found, 0);
  ASSERT_TRUE(FindProgram("LISTBLD", path));
  EXPECT_EQ(*FindProgram("LISTBLD", path), station.Path() / "tools" / "Listbld");
}

TEST(ProgramSearch, RunsWithAnArgumentVectorAndRedirectedOutput) {
  StationDir station;
  MakeExecutable(station.Path() / "tools" / "SAY", "#!/bin/sh\nprintf '%s|' \"$@\"\nexit 3\n");
  auto say = FindProgram("say", (station.Path() / "tools").string());
  ASSERT_TRUE(say);
  // The words reach the program as they are: no shell sees them.
  EXPECT_EQ(
      RunChildProgram(station.Path(), *say, {"MON", "$(touch X);*"},
                      {station.Path() / "OUT.TXT", false}),
      3);
  EXPECT_EQ(station.Read("OUT.TXT"), "MON|$(touch X);*|");
  EXPECT_FALSE(station.Has("X"));
}

TEST(ProcessInterpreter, HandsTheTerminalToTbcmdForTheScript) {
  StationDir station;
  MakeExecutable(station.Path() / "tools" / "tbcmd", "#!/bin/sh\necho \"$1\" > RAN.TXT\n");
  std::vector<std::string> events;
  ProcessInterpreter interpreter(
      station.Path(), (station.Path() / "tools").string(), {},
      [&] { events.push_back(station.Has("RAN.TXT") ? "suspend after" : "suspend"); },
      [&] { events.push_back(station.Has("RAN.TXT") ? "resume" : "resume before"); });
  interpreter.Run("tb1.bat");
  EXPECT_EQ(events, (std::vector<std::string>{"suspend", "resume"}));
  EXPECT_EQ(station.Read("RAN.TXT"), "tb1.bat\n");
}

// A started program inherits this one's environment with the caller's variables over it: a
// new one added, one of the same name replaced (never there twice).
TEST(ProcessInterpreter, TbcmdGetsTheEnvironmentWithTheVariablesOverIt) {
  StationDir station;
  MakeExecutable(station.Path() / "tools" / "tbcmd",
                 "#!/bin/sh\nprintf '%s|%s|' \"$TB_SCREEN_OWNED\" \"$PATH\" > RAN.TXT\n"
                 "env | grep -c '^PATH=' >> RAN.TXT\n");
  const std::string tools = (station.Path() / "tools").string();
  ProcessInterpreter owned(station.Path(), tools, {"TB_SCREEN_OWNED=1"}, nullptr, nullptr);
  owned.Run("tb1.bat");
  EXPECT_EQ(station.Read("RAN.TXT"), "1|" + testing::ProgramPath() + "|1\n");
  ProcessInterpreter elsewhere(station.Path(), tools, {"PATH=/usr/bin:/bin"}, nullptr, nullptr);
  elsewhere.Run("tb1.bat");
  EXPECT_EQ(station.Read("RAN.TXT"), "|/usr/bin:/bin|1\n");
}

// tbcmd names the program whose failure ended the script on the descriptor it is handed; no
// name is taken from a run that succeeded, or from one that said nothing whole.
TEST(ProcessInterpreter, HearsWhichProgramEndedTheScript) {
  struct Case {
    const char* report;
    int status;
    ScriptEnd end;
  } cases[] = {
      {"MAKEDAY\\n", 5, {5, "MAKEDAY"}},
      {"", 61, {61, ""}},            // tbcmd's own command failed
      {"LISTBLD", 3, {3, ""}},       // no line end: cut off
      {"PICKPRT\\n", 0, {0, ""}},  // a success has no failed program
  };
  for (const Case& c : cases) {
    StationDir station;
    MakeExecutable(station.Path() / "tools" / "tbcmd",
                   std::string("#!/bin/sh\nprintf '") + c.report +
                       "' > /proc/self/fd/$TB_SCRIPT_REPORT\nexit " + std::to_string(c.status) +
                       "\n");
    ProcessInterpreter interpreter(station.Path(), (station.Path() / "tools").string(), {},
                                   nullptr, nullptr);
    const ScriptEnd end = interpreter.Run("tb2.bat");
    EXPECT_EQ(end.status, c.end.status) << c.report;
    EXPECT_EQ(end.failedProgram, c.end.failedProgram) << c.report;
  }
}

}  // namespace
}  // namespace tb
