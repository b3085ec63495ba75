/*
 * Runs short batch scripts through Interpreter in a station directory and compares what they leave
 * behind: the files on both drives, the console text and the programs called. A table row lays its
 * files, writes its script as T.BAT, runs it and is then checked against a snapshot, so it states
 * the whole end state and not just the changes. Programs are played by RecordingRunner, which only
 * notes how it was called. A separate test at the end covers a script named without its extension
 * and one that does not exist.
 */
#include "tbcmd/interpreter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "tests/support/case_name.h"
#include "tests/support/fakes.h"

namespace tb::cmd {
namespace {

using testing::StationDir;
// File name -> contents; "B:" names lie on drive B:.
using Files = std::map<std::string, std::string>;

// Knows the programs of the daily job and records each run as "NAME ARGS [>target]".
class RecordingRunner : public ProgramRunner {
 public:
  std::vector<std::string> runs;
  bool Run(std::string_view name, const std::vector<std::string>& args,
           const Redirection& output) override {
    // The upper-case copy serves the comparison alone; the run is recorded with the name as the
    // interpreter passed it.
    std::string upper = Upper(name);
    // False tells the interpreter that no such program exists, for which the rows with FORMAT and
    // listbld.exe expect "Bad command or file name". It returns before anything is recorded, so a
    // refused name leaves no trace in runs.
    if (upper != "MAKEDAY" && upper != "EXTRACT" && upper != "LISTBLD") return false;
    std::string run(name);
    for (const std::string& a : args) run += " " + a;
    // "EXTRACT MON > LOG.TXT" is recorded as "EXTRACT MON >LOG.TXT". Nothing is written to the
    // target here, so the empty LOG.TXT which that row expects has to come from the interpreter.
    if (!output.target.empty()) run += (output.append ? " >>" : " >") + output.target;
    runs.push_back(run);
    return true;
  }
};

// Gathers both drives into one map that can be compared with a row's after. T.BAT is left out
// because the test itself adds it. Names keep the case they have on disk, so a row also fixes the
// case of a renamed file.
Files Snapshot(const StationDir& station) {
  Files files;
  for (const std::string& name : station.Files()) {
    if (name != "T.BAT") files[name] = station.Read(name);
  }
  // A row with noDriveB has no such directory; its snapshot then simply holds no "B:" names.
  if (std::filesystem::is_directory(station.DriveB())) {
    for (const std::string& name : station.DriveBFiles()) {
      files["B:" + name] = station.Read("drive-b/" + name);
    }
  }
  return files;
}

// The reverse of Snapshot: "B:X.LST" is written as "drive-b/X.LST". The bytes go out as they
// stand, which is why NEXT.BAT in the rows spells out its own CR LF.
void Lay(const StationDir& station, const Files& files) {
  for (const auto& [name, bytes] : files) {
    station.Write(name.starts_with("B:") ? "drive-b/" + name.substr(2) : name, bytes);
  }
}

// Script lines are written with CR LF; console lines are compared with "\n".
std::string CrLf(const std::string& lines) {
  // "a\nb" becomes "a\r\nb" and nothing is added at the end. The last command of a row therefore
  // has no line end, and must run all the same.
  std::string out;
  for (char c : lines) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}
std::string Lf(const std::string& text) {
  std::string out;
  for (char c : text) if (c != '\r') out += c;
  return out;
}

// The order of the fields matters, as the rows fill them by position. The last two have defaults,
// so a row that starts no program and keeps drive B: can leave them off.
struct Case {
  const char* name;
  Files before;
  std::string script;  // lines separated by "\n"
  Files after;
  std::string console;  // what the terminal shows, lines ended by "\n"
  std::vector<std::string> runs = {};
  bool noDriveB = false;
};

// GoogleTest finds this by the namespace of Case; without it a failing row would be printed as raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Commands : public ::testing::TestWithParam<Case> {};

TEST_P(Commands, ChangeTheDirectoriesAsOnDos) {
  const Case& c = GetParam();
  StationDir station;
  // Has to come before Lay: remove throws on a directory that is not empty. A row with noDriveB
  // must also have no "B:" names in before.
  if (c.noDriveB) std::filesystem::remove(station.DriveB());
  Lay(station, c.before);
  station.Write("T.BAT", CrLf(c.script));
  std::ostringstream console;
  RecordingRunner programs;
  Interpreter interpreter(console, programs, station.Drives());
  // True is expected in each row, even where commands fail or a label is missing; false is kept
  // for a script that is not there.
  EXPECT_TRUE(interpreter.Run("T.BAT"));
  EXPECT_EQ(Snapshot(station), c.after);
  EXPECT_EQ(Lf(console.str()), c.console);
  EXPECT_EQ(programs.runs, c.runs);
}

// Console text is compared whole, so the rows turn echo off first. The one that does not follows
// the echo itself: a command is shown before it runs, so ECHO OFF still appears while ECHO ON does
// not. In the first row b-mon.lst becomes b-MON.BAK: the question mark keeps the letter found, in
// its own case, and the rest comes from the new pattern.
const Case kCases[] = {
    {"RenameKeepsWhatQuestionMarksStandFor",
     {{"A-MON.LST", "a"}, {"b-mon.lst", "b"}, {"C-TUE.LST", "c"}},
     "@ECHO OFF\nREN ?-MON.LST ?-MON.BAK",
     {{"A-MON.BAK", "a"}, {"b-MON.BAK", "b"}, {"C-TUE.LST", "c"}},
     ""},
    {"RenameNeverReplacesAFile",
     {{"A-MON.LST", "new"}, {"A-MON.BAK", "old"}, {"B-MON.LST", "b"}},
     "@ECHO OFF\nRENAME ?-MON.LST ?-MON.BAK",
     {{"A-MON.LST", "new"}, {"A-MON.BAK", "old"}, {"B-MON.BAK", "b"}},
     "Duplicate file name or file not found\n"},
    {"RenameWithoutASource", {}, "@echo off\nREN LOG-MON.DAT LOG-MON.BAK", {},
     "Duplicate file name or file not found\n"},
    {"RenameStaysOnItsDrive", {{"B:X.LST", "x"}}, "@echo off\nREN B:X.LST Y.LST\nREN B:Y.LST B:Z.LST",
     {{"B:Y.LST", "x"}}, "Invalid parameter\n"},
    {"TrailingDotNamesTheFileWithoutExtension",
     {{"LOG-MON", "1"}, {"LOG-MON.DAT", "2"}},
     "@ECHO OFF\nIF EXIST LOG-MON. DEL LOG-MON.\nIF EXIST LOG-MON. DEL LOG-MON.DAT",
     {{"LOG-MON.DAT", "2"}}, ""},
    {"DeleteAllAsksNothing",
     {{"B:ASRUN.LOG", "r"}, {"B:A-TUE.LST", "t"}, {"KEEP.DAT", "k"}},
     "@echo off\nDEL B:*.*\nERASE B:*.*",
     {{"KEEP.DAT", "k"}}, "File not found\n"},
    {"IfExistTakesWildcards",
     {{"B:ASRUN.LOG", "r"}, {"B:A-TUE.LST", "t"}, {"B:NOTE.TXT", "n"}},
     "@echo off\nIF EXIST B:*.LOG DEL B:*.LOG\nIF EXIST B:*.LST DEL B:*.LST\nIF EXIST B:*.BAK DEL B:*.BAK",
     {{"B:NOTE.TXT", "n"}}, ""},
    {"CopyToADriveOverwritesQuietly",
     {{"A-MON.LST", "a"}, {"B-MON.LST", "b"}, {"A-TUE.LST", "t"}, {"B:A-MON.LST", "old"}},
     "@echo off\nCOPY ?-MON.LST B: > nul",
     {{"A-MON.LST", "a"}, {"B-MON.LST", "b"}, {"A-TUE.LST", "t"}, {"B:A-MON.LST", "a"},
      {"B:B-MON.LST", "b"}},
     ""},
    {"CopyReportsWhatItCopied",
     {{"A-MON.LST", "a"}, {"B-MON.LST", "b"}},
     "@echo off\nCOPY ?-MON.LST B:\nCOPY A-MON.LST ONE.LST\nCOPY ?-MON.LST ?-MON.OLD > nul",
     {{"A-MON.LST", "a"}, {"B-MON.LST", "b"}, {"B:A-MON.LST", "a"}, {"B:B-MON.LST", "b"},
      {"ONE.LST", "a"}, {"A-MON.OLD", "a"}, {"B-MON.OLD", "b"}},
     "A-MON.LST\nB-MON.LST\n        2 file(s) copied\n        1 file(s) copied\n"},
    {"CopyManyIntoOneFileJoinsThem",
     {{"A-MON.LST", "a"}, {"B-MON.LST", "b"}},
     "@echo off\nCOPY ?-MON.LST ALL.LST > nul\nCOPY B:A-MON.LST\nCOPY A-MON.LST",
     {{"A-MON.LST", "a"}, {"B-MON.LST", "b"}, {"ALL.LST", "ab"}},
     "File not found\n        0 file(s) copied\nFile cannot be copied onto itself\n"
     "        0 file(s) copied\n"},
    {"MissingDriveBIsNotReadyAndTheScriptGoesOn",
     {{"A-MON.LST", "a"}},
     "@echo off\nIF EXIST B:*.LOG DEL B:*.LOG\nDEL B:*.LST\nCOPY ?-MON.LST B:\nREN A-MON.LST A-MON.BAK",
     {{"A-MON.BAK", "a"}},
     "Not ready reading drive B\nNot ready writing drive B\nA-MON.LST\n"
     "Not ready reading drive B\n        0 file(s) copied\n",
     {}, true},
    {"BuildRunsTheProgramWhenTheLogIsThere",
     {{"LOG-MON.DAT", "log"}},
     "@echo off\nIF EXIST LOG-MON.DAT GOTO MAKE\nIF NOT EXIST LOG-MON.DAT GOTO QUIT\n:MAKE\n"
     "MAKEDAY MON\n:QUIT\nEXIT",
     {{"LOG-MON.DAT", "log"}}, "", {"MAKEDAY MON"}},
    {"BuildJumpsOverTheProgramsWithoutALog", {},
     "@echo off\nIF EXIST LOG-MON.DAT GOTO MAKE\nIF NOT EXIST LOG-MON.DAT GOTO QUIT\n:MAKE\n"
     "EXTRACT MON\nLISTBLD MON\n:quit\nEXIT",
     {}, ""},
    {"EchoShowsTheCommandsUnlessOffOrAt", {},
     "REM first\n@REM quiet\nECHO\nECHO OFF\nECHO\nREM unseen\nECHO message\nECHO ON\n:LABEL\nREM seen",
     {}, "REM first\nECHO\nECHO is on\nECHO OFF\nECHO is off\nmessage\nREM seen\n"},
    {"OutputGoesToNulOrAFile", {{"OUT.TXT", "old"}},
     "@echo off\necho one > OUT.TXT\necho two >> out.txt\necho three > nul\nLISTBLD MON >nul\n"
     "EXTRACT MON > LOG.TXT",
     {{"OUT.TXT", "one\r\ntwo\r\n"}, {"LOG.TXT", ""}}, "",
     {"LISTBLD MON >nul", "EXTRACT MON >LOG.TXT"}},
    {"UnknownCommandsAndBadSyntaxAreReported", {{"A.DAT", "a"}},
     "@echo off\nFORMAT B:\nIF EXIST A.DAT\nIF A.DAT DEL A.DAT\nDEL ../A.DAT\nDEL\nlistbld.exe MON",
     {{"A.DAT", "a"}},
     "Bad command or file name\nSyntax error\nSyntax error\nInvalid filename or file not found\n"
     "Required parameter missing\nBad command or file name\n"},
    {"ExitAndAMissingLabelEndTheScript", {{"A.DAT", "a"}, {"B.DAT", "b"}},
     "@echo off\nGOTO NOWHERE\nDEL A.DAT", {{"A.DAT", "a"}, {"B.DAT", "b"}}, "Label not found\n"},
    {"ANestedScriptTakesOverForGood",
     {{"NEXT.BAT", "DEL A.DAT\r\n"}, {"A.DAT", "a"}, {"B.DAT", "b"}},
     "@echo off\nnext.bat\nDEL B.DAT",
     {{"NEXT.BAT", "DEL A.DAT\r\n"}, {"B.DAT", "b"}}, ""},
    // A script left in the station directory never runs in place of a program.
    {"ABareWordNamesAProgramNeverAScript",
     {{"LISTBLD.BAT", "DEL A.DAT\r\n"}, {"NEXT.BAT", "DEL A.DAT\r\n"}, {"A.DAT", "a"}},
     "@echo off\nLISTBLD MON\nlistbld.exe MON\nnext",
     {{"LISTBLD.BAT", "DEL A.DAT\r\n"}, {"NEXT.BAT", "DEL A.DAT\r\n"}, {"A.DAT", "a"}},
     "Bad command or file name\nBad command or file name\n", {"LISTBLD MON"}},
    {"LinesMayEndInLfAloneAndCtrlZEndsTheScript", {{"A.DAT", "a"}, {"B.DAT", "b"}},
     "@echo off\nDEL A.DAT\n\x1A\nDEL B.DAT", {{"B.DAT", "b"}}, ""},
};

// Each row is a test of its own with a fresh station, runner and interpreter, so no row can lean
// on what another left.
INSTANTIATE_TEST_SUITE_P(Tbcmd, Commands, ::testing::ValuesIn(kCases),
                         testing::CaseName());

TEST(Tbcmd, AcceptsLfLineEndsAndReportsAMissingScript) {
  StationDir station;
  station.Write("A.DAT", "a");
  station.Write("LF.BAT", "@echo off\nDEL A.DAT\n");
  std::ostringstream console;
  RecordingRunner programs;
  Interpreter interpreter(console, programs, station.Drives());
  // From outside, "lf" is enough to start LF.BAT, whereas a bare word inside a script never names
  // a script, as the row with NEXT.BAT shows.
  EXPECT_TRUE(interpreter.Run("lf"));
  EXPECT_FALSE(station.Has("A.DAT"));
  EXPECT_FALSE(interpreter.Run("NONE.BAT"));
  // Compared without Lf, so the CR LF on the console is checked here. The first script printed
  // nothing, and the message is all there is from both runs.
  EXPECT_EQ(console.str(), "Batch file missing\r\n");
}

}  // namespace
}  // namespace tb::cmd
