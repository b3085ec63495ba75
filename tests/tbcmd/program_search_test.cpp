/*
 * Writes small executable shell scripts into a station directory, points PATH at them and checks
 * three things: finding a program by name, running it with arguments and redirected output, and
 * handing a batch script to the tbcmd found there. PATH belongs to the whole process, so each test
 * creates a SavedPath before changing it, which puts the old value back at the end.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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

class SavedPath {
 public:
  // The value is copied because the setenv calls that follow may overwrite what getenv points to.
  SavedPath() : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {}
  ~SavedPath() { ::setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

TEST(ProgramSearch, FindsByNameOnPathButNeverInTheCurrentDirectory) {
  StationDir station;
  SavedPath saved;
  MakeExecutable(station.Path() / "HERE", "#!/bin/sh\n");
  MakeExecutable(station.Path() / "tools" / "Listbld", "#!/bin/sh\n");
  std::string tools = (station.Path() / "tools").string();
  ::setenv("PATH", (std::string(".::tools:") + tools).c_str(), 1);

  // Looked for from within the station directory, where "." and the empty entry would lead; in
  // a child, so that the test's own directory stays as it is.
  const int found = testing::RunInChild([&] {
    // The child answers by exit status: 2 if it could not change directory, 1 if any form of HERE
    // was found, 0 if none was.
    if (::chdir(station.Path().c_str()) != 0) return 2;
    return FindProgram("HERE") || FindProgram("./HERE") ||
                   FindProgram((station.Path() / "HERE").string())
               ? 1
               : 0;
  });
  EXPECT_EQ(found, 0);
  // The file is called Listbld: case is ignored in the search, and the path returned keeps the
  // spelling on disk.
  ASSERT_TRUE(FindProgram("LISTBLD"));
  EXPECT_EQ(*FindProgram("LISTBLD"), station.Path() / "tools" / "Listbld");
}

TEST(ProgramSearch, RunsWithAnArgumentVectorAndRedirectedOutput) {
  StationDir station;
  SavedPath saved;
  // Prints a bar after each argument, so two arguments must give exactly two bars; status 3 shows
  // that the program's own status comes back.
  MakeExecutable(station.Path() / "tools" / "SAY", "#!/bin/sh\nprintf '%s|' \"$@\"\nexit 3\n");
  ::setenv("PATH", (station.Path() / "tools").c_str(), 1);
  auto say = FindProgram("say");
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
  SavedPath saved;
  MakeExecutable(station.Path() / "tools" / "tbcmd", "#!/bin/sh\necho \"$1\" > RAN.TXT\n");
  ::setenv("PATH", (station.Path() / "tools").c_str(), 1);
  // Each callback looks for RAN.TXT at the moment it is called, so a suspend after the script or a
  // resume before it would be recorded under another text.
  std::vector<std::string> events;
  ProcessInterpreter interpreter(
      station.Path(),
      [&] { events.push_back(station.Has("RAN.TXT") ? "suspend after" : "suspend"); },
      [&] { events.push_back(station.Has("RAN.TXT") ? "resume" : "resume before"); });
  interpreter.Run("tb1.bat");
  EXPECT_EQ(events, (std::vector<std::string>{"suspend", "resume"}));
  EXPECT_EQ(station.Read("RAN.TXT"), "tb1.bat\n");
}

}  // namespace
}  // namespace tb
