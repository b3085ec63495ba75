// The daily job stopped short at each of its steps, by a failure or a signal: the day's files
// come back as they were, and the job says so.
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>

#include "platform/files/dos_files.h"
#include "playlists/put_day_back.h"
#include "tests/playlists/playlists_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/test_keys.h"

namespace tb::testing {
namespace {

// The files the job looks after: the day's log, lists and their copies, and drive B:.
DirState DayFiles(const DirState& state) {
  DirState day;
  for (const auto& [name, tag] : state) {
    bool dayFile = name.starts_with("LOG-MON.") || (name.size() == 9 && name.substr(1, 5) == "-MON.");
    if (dayFile || name.starts_with("B:")) day[name] = tag;
  }
  return day;
}

struct FaultCase {
  const char* name;
  bool pullLists;
  std::function<void(PipelineStation&)> fault;
  std::string ending;
  std::vector<std::string> scripts;
  std::vector<std::string> programs;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

int Leaves(const PipelineStation& p, const DirState& files, int status) {
  for (const auto& [name, bytes] : files) dos::WriteAll(p.dir.Drives(), name, bytes);
  return status;
}

void RaiseAt(PipelineStation& p, const std::string& script, int sig) {
  p.atScript[script] = [sig] { ::raise(sig); };
}

const std::vector<std::string> kBuildFailed{"tb1.bat", "tb2.bat", "putback.bat"};
const std::vector<std::string> kNoBuild{"tb1.bat", "putback.bat"};

const FaultCase kFaults[] = {
    {"BuildStopsWithADiskFull", true,
     [](PipelineStation& p) {
       p.programs.instead["MAKEDAY"] = [&p] { return Leaves(p, {{"A-MON.LST", "new A"}}, 61); };
     },
     "error 61", kBuildFailed, {"MAKEDAY MON"}},
    {"AFailedExtractStopsTheBuild", false,
     [](PipelineStation& p) { p.programs.instead["EXTRACT"] = [] { return 61; }; }, "error 61",
     kBuildFailed, {"EXTRACT MON"}},
    {"BuildLeavesNoList", true,
     [](PipelineStation& p) { p.programs.instead["MAKEDAY"] = [] { return 0; }; }, "error 53",
     kBuildFailed, {"MAKEDAY MON"}},
    {"BuildLeavesOnlyEmptyLists", false,
     [](PipelineStation& p) {
       p.programs.instead["LISTBLD"] = [&p] { return Leaves(p, {{"A-MON.LST", ""}}, 0); };
     },
     "error 62", kBuildFailed, {"EXTRACT MON", "LISTBLD MON"}},
    {"TrafficsLineEndsBeforeTheEndOfTheLog", true,
     [](PipelineStation& p) {
       p.station.com1.pending.resize(300);  // the sign-off line and a little more
       p.station.com1.endsWhenRead = true;
     },
     "error 57", kNoBuild, {}},
    {"BackupMeetsABackupLeftFromBefore", true,
     [](PipelineStation& p) { p.dir.Write("A-MON.BAK", "stale"); }, "error 58", kNoBuild, {}},
    {"SigtermDuringTheBuild", true, [](PipelineStation& p) { RaiseAt(p, "tb2.bat", SIGTERM); },
     "program end 143", kBuildFailed, {}},
    {"SighupDuringTheBackup", false, [](PipelineStation& p) { RaiseAt(p, "tb1.bat", SIGHUP); },
     "program end 129", kNoBuild, {}},
    {"SigintDuringTheReception", true,
     [](PipelineStation& p) {
       p.station.com1.onRead = [] {
         static bool raised = false;
         if (!raised) ::raise(SIGINT);
         raised = true;
       };
     },
     "program end 130", kNoBuild, {}},
    {"SigquitAsTheCopyBegins", true, [](PipelineStation& p) { RaiseAt(p, "tb3.bat", SIGQUIT); },
     "program end 131", {"tb1.bat", "tb2.bat", "tb3.bat", "putback.bat"}, {"MAKEDAY MON"}},
};

class JobFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(JobFault, PutsTheDayBackAndSaysSo) {
  const FaultCase& c = GetParam();
  PipelineStation p;
  p.LayEarlierFiles();
  p.FeedLog();
  c.fault(p);
  DirState start = DayFiles(p.State());
  p.station.keyboard.Type("AY");
  EXPECT_EQ(p.RunJob(c.pullLists), c.ending);
  EXPECT_EQ(p.scriptsRun, c.scripts);
  if (!c.programs.empty()) {
    EXPECT_EQ(p.programs.runs, c.programs);
  }
  EXPECT_EQ(DayFiles(p.State()), start);
  for (const std::string& name : p.dir.Files()) {
    EXPECT_FALSE(name.starts_with(".")) << name << ": a temporary file was left";
  }
}

INSTANTIATE_TEST_SUITE_P(Pipeline, JobFault, ::testing::ValuesIn(kFaults),
                         testing::CaseName());

// A power cut left the day renamed: the next start puts it back with putback.bat; a backup
// beside a day file of the same name stays, so nothing is lost.
TEST(Pipeline, AnInterruptedDayIsPutBackAtTheNextStart) {
  PipelineStation p;
  p.dir.Write("LOG-MON.BAK", "previous log\r\n");
  p.dir.Write("A-MON.BAK", "previous A\r\n");
  p.dir.Write("B-TUE.BAK", "tuesday\r\n");
  p.dir.Write("B-TUE.LST", "new B\r\n");
  PutBackInterruptedDays(p.station.app);
  EXPECT_EQ(p.scriptsRun, (std::vector<std::string>{"putback.bat", "putback.bat"}));
  EXPECT_EQ(DayFiles(p.State()), (DirState{{"LOG-MON.DAT", "previous log"}, {"A-MON.LST", "previous A"}}));
  EXPECT_EQ(p.dir.Read("B-TUE.BAK"), "tuesday\r\n");
  EXPECT_EQ(p.dir.Read("B-TUE.LST"), "new B\r\n");
}

}  // namespace
}  // namespace tb::testing
