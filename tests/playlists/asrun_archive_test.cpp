// The daily job keeps B:ASRUN.LOG in the as-run archive before its copy script deletes it.
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/sha256.h"
#include "tests/playlists/playlists_fixture.h"
#include "tests/support/fault_points.h"

namespace tb::testing {
namespace {

namespace fs = std::filesystem;

// The log's bytes, 1Ah and all, as the machine wrote them.
const std::string kAsRun = std::string("\xF0\x30\x12\x26", 4) + std::string(60, '\x1A');

std::vector<std::string> ArchiveNames(const StationDir& dir) {
  std::vector<std::string> names;
  if (fs::is_directory(dir.Path() / "ASRUN")) {
    for (const auto& entry : fs::directory_iterator(dir.Path() / "ASRUN"))
      names.push_back(entry.path().filename().string());
  }
  return names;
}

TEST(DailyJobArchive, TheAsRunLogIsKeptBeforeTheCopyScriptDeletesIt) {
  for (bool pullLists : {true, false}) {
    PipelineStation p;
    p.LayEarlierFiles();
    p.dir.Write("drive-b/ASRUN.LOG", kAsRun);
    p.FeedLog();
    p.station.keyboard.Type("AY");
    std::vector<std::string> keptBeforeCopy;
    p.station.interpreter.action = [&, inner = p.station.interpreter.action](const std::string& name) {
      if (name == "tb3.bat") keptBeforeCopy = ArchiveNames(p.dir);
      inner(name);
    };
    EXPECT_EQ(p.RunJob(pullLists), "program end 0");
    const std::string name = "ASRUN-2026-12-30-" + archive::Sha256Hex(kAsRun).substr(0, 12) + ".LOG";
    EXPECT_EQ(keptBeforeCopy, std::vector<std::string>{name});
    EXPECT_EQ(p.dir.Read("ASRUN/" + name), kAsRun);
    EXPECT_FALSE(p.dir.Has("drive-b/ASRUN.LOG")) << "the copy script still clears drive B:";
  }
}

TEST(DailyJobArchive, WithoutAnAsRunLogNothingIsKept) {
  PipelineStation p;
  p.FeedLog();
  p.station.keyboard.Type("AY");
  EXPECT_EQ(p.RunJob(true), "program end 0");
  EXPECT_FALSE(p.dir.Has("ASRUN"));
}

// A full archive disk stops the job before the copy script, as any failure does: the day is
// put back and drive B: keeps the log and the lists it had.
TEST(DailyJobArchive, AFullArchiveDiskStopsTheJobWithNothingDeleted) {
  PipelineStation p;
  p.LayEarlierFiles();
  const DirState start = p.State();
  p.FeedLog();
  p.station.keyboard.Type("AY");
  std::string found = WithFullFolder(p.dir.Path() / "ASRUN", [&]() -> std::string {
    std::string ending = p.RunJob(true);
    if (ending != "error 61") return "ended: " + ending;
    if (p.scriptsRun != std::vector<std::string>{"tb1.bat", "tb2.bat", "putback.bat"}) {
      return "ran the copy script";
    }
    if (p.State() != start) return "the day's files changed";
    if (p.dir.Read("drive-b/ASRUN.LOG") != "as-run\r\n") return "changed ASRUN.LOG";
    return "";
  });
  EXPECT_EQ(found, "");
}

}  // namespace
}  // namespace tb::testing
