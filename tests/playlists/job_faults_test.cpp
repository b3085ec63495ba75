// The daily job stopped short at each of its steps, by a failure or a signal: the day's files
// come back as they were, and the job says so.
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>

#include "platform/files/dos_files.h"
#include "platform/core/program_end.h"
#include "playlists/make_playlists.h"
#include "playlists/put_day_back.h"
#include "task_kit/error_window.h"
#include "tests/playlists/playlists_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/test_keys.h"

namespace tb::testing {
namespace {

// The files the job looks after: the day's log, lists and their copies, and drive B:.
DirState JobFiles(const DirState& state) {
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
    {"ListbldFailsAfterExtractLeftItsWorkFile", false,
     [](PipelineStation& p) { p.programs.instead["LISTBLD"] = [&p] {
       return Leaves(p, {{"LOG-MON.", "events"}, {"A-MON.LST", "new A"}}, 61);
     }; },
     "error 61", kBuildFailed, {"EXTRACT MON", "LISTBLD MON"}},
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
  DirState start = JobFiles(p.State());
  p.station.keyboard.Type("AY");
  EXPECT_EQ(p.RunJob(c.pullLists), c.ending);
  EXPECT_EQ(p.scriptsRun, c.scripts);
  if (!c.programs.empty()) {
    EXPECT_EQ(p.programs.runs, c.programs);
  }
  EXPECT_EQ(JobFiles(p.State()), start);
  // Without pull lists the backup removes the work file LOG-MON; one the build made goes too.
  if (!c.pullLists && p.dir.Has("LOG-MON")) {
    EXPECT_EQ(p.dir.Read("LOG-MON"), "previous work\r\n") << "the build's LOG-MON was left";
  }
  EXPECT_FALSE(p.dir.Has("TBUTIL.JOB")) << "the day is whole again: no record of it stays";
  for (const std::string& name : p.dir.Files()) {
    EXPECT_FALSE(name.starts_with(".")) << name << ": a temporary file was left";
  }
}

INSTANTIATE_TEST_SUITE_P(Pipeline, JobFault, ::testing::ValuesIn(kFaults),
                         testing::CaseName());

// A signal that stopped the job is said once the terminal is restored: which signal, and that
// the day's previous files are back (a line that fits 80 columns with "tbutil: " before it).
TEST(Pipeline, ASignalThatStoppedTheJobIsSaid) {
  struct Case {
    const char* script;
    int signal;
    std::string said;
  };
  const Case cases[] = {
      {"tb1.bat", SIGINT, "Ctrl-C (SIGINT) stopped the daily job; MON's previous files are back"},
      {"tb2.bat", SIGTERM, "SIGTERM stopped the daily job; MON's previous files are back"},
      {"tb1.bat", SIGHUP, "SIGHUP stopped the daily job; MON's previous files are back"},
  };
  for (const Case& c : cases) {
    PipelineStation p;
    p.LayEarlierFiles();
    p.FeedLog();
    RaiseAt(p, c.script, c.signal);
    p.station.keyboard.Type("AY");
    try {
      MakePlaylists(p.station.app);
      ADD_FAILURE() << c.said << ": the job was not stopped";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.Status(), 128 + c.signal);
      EXPECT_TRUE(end.Reported()) << c.said;
      EXPECT_EQ(end.what(), c.said);
      EXPECT_LE(std::string("tbutil: ").size() + c.said.size(), 80u);
    }
  }
}

// A program of a script that failed is named in the error window with its exit status, which
// is no PC error number; the job's own failures keep theirs.
TEST(Pipeline, AFailedProgramIsNamedWithItsExitStatus) {
  struct Case {
    bool pullLists;
    const char* program;
    int status;
    const char* row11;
  } cases[] = {
      {true, "MAKEDAY", 5, "MAKEDAY failed: it ended with exit status 5!"},
      {false, "LISTBLD", 61, "LISTBLD failed: it ended with exit status 61!"},
      {true, nullptr, 0, "The file or files can't be found!!  Please press"},  // no list built
  };
  for (const Case& c : cases) {
    PipelineStation p;
    p.FeedLog();
    p.programs.instead[c.program ? c.program : "MAKEDAY"] = [&c] { return c.status; };
    p.station.keyboard.Type("AY");
    try {
      c.pullLists ? MakePlaylists(p.station.app) : MakePlaylistsNoPull(p.station.app);
      ADD_FAILURE() << "the job did not fail";
    } catch (const JobFailure& failure) {
      p.station.keyboard.Add(keys::Esc);
      EXPECT_THROW(ErrorWindow(p.station.app, failure), ProgramEnd);
    }
    const std::string row = testing::TextAt(p.station.console, 11, 11, 59);
    EXPECT_EQ(row.substr(row.find_first_not_of(' '), std::string(c.row11).size()), c.row11);
    EXPECT_EQ(p.scriptsRun.back(), "putback.bat");
  }
}

// The job's record names the day from before the first rename to the end of the copy, and
// is gone once the job has completed.
TEST(Pipeline, TheJobHoldsItsRecordWhileTheDayIsRenamed) {
  PipelineStation p;
  p.LayEarlierFiles();
  p.FeedLog();
  std::vector<std::string> seen;
  for (const char* script : {"tb1.bat", "tb2.bat", "tb3.bat"}) {
    p.atScript[script] = [&p, &seen] { seen.push_back(p.dir.Read("TBUTIL.JOB")); };
  }
  p.station.keyboard.Type("AY");
  EXPECT_EQ(p.RunJob(true), "program end 0");
  EXPECT_EQ(seen, std::vector<std::string>(3, "MON\r\n"));
  EXPECT_FALSE(p.dir.Has("TBUTIL.JOB"));
}

// A power cut left the job's record and its day renamed: the next start puts back that day
// alone, with putback.bat, and drops the record. No file is replaced (a .BAK beside a newer
// day file stays), and without the record, or with one that names no day, .BAK files of any
// day are left alone.
struct StartCase {
  const char* name;
  const char* record;  // nullptr: none
  std::vector<std::string> scripts;
  DirState monday;
  bool recordStays = false;  // a record that names no day is no evidence, and not the job's
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

const DirState kMondayRenamed{
    {"LOG-MON.BAK", "previous log"}, {"A-MON.BAK", "previous A"}, {"B-MON.BAK", "previous B"},
    {"B-MON.LST", "new B"}};

const StartCase kStarts[] = {
    {"RecordOfMonday", "MON\r\n", {"putback.bat"},
     {{"LOG-MON.DAT", "previous log"}, {"A-MON.LST", "previous A"}, {"B-MON.BAK", "previous B"},
      {"B-MON.LST", "new B"}}},
    {"NoRecord", nullptr, {}, kMondayRenamed},
    {"RecordOfNoDay", "MONDAY\r\n", {}, kMondayRenamed, true},
    {"RecordOfAnotherDay", "WED\r\n", {}, kMondayRenamed},
};

class StartAfterPowerCut : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartAfterPowerCut, PutsBackOnlyTheRecordedDay) {
  const StartCase& c = GetParam();
  PipelineStation p;
  p.dir.Write("LOG-MON.BAK", "previous log\r\n");
  p.dir.Write("A-MON.BAK", "previous A\r\n");
  p.dir.Write("B-MON.BAK", "previous B\r\n");
  p.dir.Write("B-MON.LST", "new B");
  p.dir.Write("A-TUE.BAK", "tuesday\r\n");  // an engineer's copy, another day's
  p.dir.Write("B-FRI.BAK", "friday\r\n");
  if (c.record) p.dir.Write("TBUTIL.JOB", c.record);
  PutBackInterruptedDay(p.station.app);
  EXPECT_EQ(p.scriptsRun, c.scripts);
  EXPECT_EQ(JobFiles(p.State()), c.monday);
  EXPECT_EQ(p.dir.Read("A-TUE.BAK"), "tuesday\r\n");
  EXPECT_EQ(p.dir.Read("B-FRI.BAK"), "friday\r\n");
  EXPECT_FALSE(p.dir.Has("A-TUE.LST"));
  EXPECT_FALSE(p.dir.Has("B-FRI.LST"));
  EXPECT_EQ(p.dir.Has("TBUTIL.JOB"), c.recordStays);
}

INSTANTIATE_TEST_SUITE_P(Pipeline, StartAfterPowerCut, ::testing::ValuesIn(kStarts),
                         testing::CaseName());

}  // namespace
}  // namespace tb::testing
