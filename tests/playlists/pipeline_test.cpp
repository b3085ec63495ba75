/*
 * Runs the whole daily job for Monday on a fake station and compares the directory with the
 * expected files at each step. The backup script renames the day's files, the reception writes the
 * new log, the build script makes the lists, and the copy script drops the backups and fills drive
 * B:. Further tests hold the scripts to their exact bytes and check that a reception that stops
 * early puts the old files back. The last one takes drive B: away and expects an error.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/error.h"
#include "tests/playlists/playlists_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/test_keys.h"

namespace tb::testing {
namespace {

// The day's files after each step of one run (the reception's state is the one the build
// script starts from), then after the run.
struct RunCase {
  const char* name;
  bool pullLists;
  bool earlierFiles;
  // Each state is the complete directory with drive B:, so a file that should have gone fails the
  // comparison as surely as a missing one. Names map to short tags for the contents.
  DirState start, backup, reception, build, copy, end;
  std::vector<std::string> programs;
  std::string printed;
};

// C-MON.LST has no successor among the new lists, and B: holds a log and a Tuesday list: all three
// must be gone after the copy, which shows that old files are cleared and not just overwritten.
const DirState kEarlier{{"LOG-MON.DAT", "previous log"}, {"A-MON.LST", "previous A"},
                        {"B-MON.LST", "previous B"},     {"C-MON.LST", "previous C"},
                        {"LOG-MON", "previous work"},    {"B:ASRUN.LOG", "as-run log"},
                        {"B:A-MON.LST", "previous A"},   {"B:A-TUE.LST", "Tuesday list"}};
// LOG-MON is absent because the backup without pull lists deletes it; the run with pull lists adds
// it back with With. Drive B: is untouched at this step.
const DirState kEarlierBackedUp{{"LOG-MON.BAK", "previous log"}, {"A-MON.BAK", "previous A"},
                                {"B-MON.BAK", "previous B"},     {"C-MON.BAK", "previous C"},
                                {"B:ASRUN.LOG", "as-run log"},   {"B:A-MON.LST", "previous A"},
                                {"B:A-TUE.LST", "Tuesday list"}};
// Takes the state by value, so the shared constants stay as they are; where both have a name, the
// tag from more wins.
DirState With(DirState state, const DirState& more) {
  for (const auto& [name, tag] : more) state[name] = tag;
  return state;
}
const DirState kNewLists{{"A-MON.LST", "new A"}, {"B-MON.LST", "new B"}};
const DirState kCopied{{"LOG-MON.DAT", "new log"}, {"A-MON.LST", "new A"}, {"B-MON.LST", "new B"},
                       {"B:A-MON.LST", "new A"},   {"B:B-MON.LST", "new B"}};
const DirState kNewLog{{"LOG-MON.DAT", "new log"}};
// Left by the build without pull lists. LOG-MON lasts through the copy script and is gone at the
// end of the run, while EXT-MON.DAT stays.
const DirState kExtracted{{"EXT-MON.DAT", "extract"}, {"LOG-MON", "events"}};

// Follow LOG-MON to tell the modes apart. With pull lists "previous work" survives from start to
// end. Without them the backup deletes it, the build leaves a new one tagged "events", and the end
// state has none. The runs from nothing start with no files, so their backup has nothing to rename
// and the state after it is empty.
const RunCase kRuns[] = {
    {"WithPullListsAndEarlierFiles", true, true, kEarlier,
     With(kEarlierBackedUp, {{"LOG-MON", "previous work"}}),
     With(kEarlierBackedUp, {{"LOG-MON", "previous work"}, {"LOG-MON.DAT", "new log"}}),
     With(kEarlierBackedUp, With(kNewLists, {{"LOG-MON", "previous work"}, {"LOG-MON.DAT", "new log"}})),
     With(kCopied, {{"LOG-MON", "previous work"}}), With(kCopied, {{"LOG-MON", "previous work"}}),
     {"MAKEDAY MON"}, "pull lists\f\f\r\n"},
    {"WithPullListsFromNothing", true, false, {}, {}, kNewLog, With(kNewLog, kNewLists), kCopied,
     kCopied, {"MAKEDAY MON"}, "pull lists\f\f\r\n"},
    {"WithoutPullListsAndEarlierFiles", false, true, kEarlier, kEarlierBackedUp,
     With(kEarlierBackedUp, kNewLog), With(kEarlierBackedUp, With(kNewLog, With(kNewLists, kExtracted))),
     With(kCopied, kExtracted), With(kCopied, {{"EXT-MON.DAT", "extract"}}),
     {"EXTRACT MON", "LISTBLD MON"}, ""},
    {"WithoutPullListsFromNothing", false, false, {}, {}, kNewLog,
     With(kNewLog, With(kNewLists, kExtracted)), With(kCopied, kExtracted),
     With(kCopied, {{"EXT-MON.DAT", "extract"}}), {"EXTRACT MON", "LISTBLD MON"}, ""},
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class DayFiles : public ::testing::TestWithParam<RunCase> {};

TEST_P(DayFiles, ThroughOneRun) {
  const RunCase& c = GetParam();
  PipelineStation p;
  if (c.earlierFiles) p.LayEarlierFiles();
  // A fixture that laid other files would make every later comparison misleading, so the test
  // stops here.
  ASSERT_EQ(p.State(), c.start);
  p.FeedLog();
  p.station.keyboard.Type("AY");  // Monday, and yes
  EXPECT_EQ(p.RunJob(c.pullLists), "program end 0");
  // Checked before the states: looking up a script that never ran gives an empty state, which
  // would pass for the empty backup of a run from nothing.
  EXPECT_EQ(p.scriptsRun, (std::vector<std::string>{"tb1.bat", "tb2.bat", "tb3.bat"}));
  EXPECT_EQ(p.after["tb1.bat"], c.backup);
  EXPECT_EQ(p.before["tb2.bat"], c.reception);
  EXPECT_EQ(p.after["tb2.bat"], c.build);
  EXPECT_EQ(p.after["tb3.bat"], c.copy);
  EXPECT_EQ(p.State(), c.end);  // no script is left either
  EXPECT_EQ(p.programs.runs, c.programs);
  EXPECT_EQ(p.station.printer.output, c.printed);
  // Without pull lists the printer must not even be opened, besides printing nothing.
  EXPECT_EQ(p.station.printer.opens, c.pullLists ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Pipeline, DayFiles, ::testing::ValuesIn(kRuns),
                         testing::CaseName());

struct ScriptCase {
  const char* name;
  bool pullLists;
  const char* script;
  const char* text;
};

// Every line ends in CR LF. "LOG-MON." with its final dot is the name without an extension, the
// work file that only the mode without pull lists deletes. The build jumps to QUIT when there is
// no log, so no program runs on a missing file. The copy script is the same in both modes and
// deletes the backups before it touches drive B:.
const ScriptCase kScripts[] = {
    {"BackupWithPullLists", true, "tb1.bat",
     "@ECHO OFF\r\nIF EXIST LOG-MON.DAT REN LOG-MON.DAT LOG-MON.BAK\r\n"
     "IF EXIST ?-MON.LST REN ?-MON.LST ?-MON.BAK\r\nEXIT\r\n"},
    {"BackupWithoutPullLists", false, "tb1.bat",
     "@ECHO OFF\r\nIF EXIST LOG-MON. DEL LOG-MON.\r\n"
     "IF EXIST LOG-MON.DAT REN LOG-MON.DAT LOG-MON.BAK\r\n"
     "IF EXIST ?-MON.LST REN ?-MON.LST ?-MON.BAK\r\nEXIT\r\n"},
    {"BuildWithPullLists", true, "tb2.bat",
     "@echo off\r\nIF EXIST LOG-MON.DAT GOTO MAKE\r\nIF NOT EXIST LOG-MON.DAT GOTO QUIT\r\n"
     ":MAKE\r\nMAKEDAY MON\r\n:QUIT\r\nEXIT\r\n"},
    {"BuildWithoutPullLists", false, "tb2.bat",
     "@echo off\r\nIF EXIST LOG-MON.DAT GOTO MAKE\r\nIF NOT EXIST LOG-MON.DAT GOTO QUIT\r\n"
     ":MAKE\r\nEXTRACT MON\r\nLISTBLD MON\r\n:QUIT\r\nEXIT\r\n"},
    {"CopyWithPullLists", true, "tb3.bat",
     "@echo off\r\nIF EXIST LOG-MON.BAK DEL LOG-MON.BAK\r\nIF EXIST ?-MON.BAK DEL ?-MON.BAK\r\n"
     "IF EXIST B:*.LOG DEL B:*.LOG\r\nIF EXIST B:*.LST DEL B:*.LST\r\nCOPY ?-MON.LST B: > nul\r\n"},
    {"CopyWithoutPullLists", false, "tb3.bat",
     "@echo off\r\nIF EXIST LOG-MON.BAK DEL LOG-MON.BAK\r\nIF EXIST ?-MON.BAK DEL ?-MON.BAK\r\n"
     "IF EXIST B:*.LOG DEL B:*.LOG\r\nIF EXIST B:*.LST DEL B:*.LST\r\nCOPY ?-MON.LST B: > nul\r\n"},
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class Scripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(Scripts, AreWrittenByteForByte) {
  const ScriptCase& c = GetParam();
  PipelineStation p;
  p.FeedLog();
  p.station.keyboard.Type("AY");
  // The ending is not looked at, as only the text of the scripts matters here.
  p.RunJob(c.pullLists);
  EXPECT_EQ(ScriptText(p, c.script), c.text);
}

INSTANTIATE_TEST_SUITE_P(Pipeline, Scripts, ::testing::ValuesIn(kScripts),
                         testing::CaseName());

// Undoes the two renames of the backup script, log and lists. The deleted work file has no backup
// and so cannot come back.
const char kPutBack[] =
    "@ECHO OFF\r\nIF EXIST LOG-MON.BAK REN LOG-MON.BAK LOG-MON.DAT\r\n"
    "IF EXIST ?-MON.BAK REN ?-MON.BAK ?-MON.LST\r\nEXIT\r\n";

// A reception that does not complete leaves the day's files as they were, in both modes.
struct InterruptedCase {
  const char* name;
  bool pullLists;
  bool com1Fails;
  std::string ending;
};

void PrintTo(const InterruptedCase& c, std::ostream* os) { *os << c.name; }

class InterruptedReception : public ::testing::TestWithParam<InterruptedCase> {};

TEST_P(InterruptedReception, PutsTheDaysFilesBack) {
  const InterruptedCase& c = GetParam();
  PipelineStation p;
  p.LayEarlierFiles();
  DirState start = p.State();
  // A port that fails to open ends the job by itself, so the keys stop at the confirmation.
  // Otherwise Alt-Q has to come after the day and the yes, to reach the reception and abort it.
  if (c.com1Fails) {
    p.station.com1.failOpenWith = err::DeviceUnavailable;
    p.station.keyboard.Type("AY");
  } else {
    p.station.keyboard.Type("AY");
    p.station.keyboard.Add(keys::AltQ);
  }
  EXPECT_EQ(p.RunJob(c.pullLists), c.ending);
  // The build never starts: the script that puts the files back follows the backup directly.
  EXPECT_EQ(p.scriptsRun, (std::vector<std::string>{"tb1.bat", "putback.bat"}));
  EXPECT_EQ(ScriptText(p, "putback.bat"), kPutBack);
  // Without pull lists the backup also removed the work file LOG-MON.
  if (!c.pullLists) start.erase("LOG-MON");
  EXPECT_EQ(p.State(), start);
  EXPECT_TRUE(p.programs.runs.empty());
  EXPECT_TRUE(p.station.printer.output.empty());
}

// An abort by the operator returns to the main menu, a missing port ends in an error; the files
// must come back alike in both.
const InterruptedCase kInterrupted[] = {
    {"AbortedWithPullLists", true, false, "main menu"},
    {"AbortedWithoutPullLists", false, false, "main menu"},
    {"Com1MissingWithPullLists", true, true, "error 68"},
    {"Com1MissingWithoutPullLists", false, true, "error 68"},
};

INSTANTIATE_TEST_SUITE_P(Pipeline, InterruptedReception, ::testing::ValuesIn(kInterrupted),
                         testing::CaseName());

// A drive B: that does not take the lists is reported, not passed over as a finished job; the
// pull lists' last page is still ejected first.
TEST(Pipeline, ListsThatDidNotReachDriveBAreReported) {
  PipelineStation p;
  p.FeedLog();
  p.station.keyboard.Type("AY");
  // Done after the station is set up and before the job runs, so only the copy at the end finds
  // the drive gone.
  std::filesystem::remove_all(p.dir.DriveB());  // no disk in the drive
  EXPECT_EQ(p.RunJob(true), "error 71");
  // The same output as a completed run with pull lists.
  EXPECT_EQ(p.station.printer.output, "pull lists\f\f\r\n");
}

}  // namespace
}  // namespace tb::testing
