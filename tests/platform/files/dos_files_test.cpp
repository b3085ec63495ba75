/*
 * Checks the file calls that take DOS names, each against a temporary station directory that also
 * holds a folder for drive B. The tests plant files through the station, act through the drives it
 * supplies, and look at the directory again for the outcome. Between them they cover name lookup,
 * error numbers, wildcards, line reading and replacement.
 */
#include "platform/files/dos_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/fakes.h"

namespace tb {
namespace {

using testing::StationDir;

TEST(DosFiles, NamesAreFoundWhateverTheirCaseAndCreatedAsWritten) {
  StationDir station;
  const dos::Drives drives = station.Drives();
  station.Write("a-mon.lst", "x");
  EXPECT_TRUE(dos::Exists(drives, "A-MON.LST"));
  EXPECT_EQ(dos::ReadAll(drives, "A-Mon.Lst"), "x");
  dos::WriteAll(drives, "LOG-MON.", "log");
  EXPECT_TRUE(station.Has("LOG-MON"));  // the trailing dot means no extension
  dos::WriteAll(drives, "B:ASRUN.LOG", "run");
  EXPECT_EQ(station.DriveBFiles(), std::vector<std::string>{"ASRUN.LOG"});
}

TEST(DosFiles, FailuresCarryThePcErrorNumbers) {
  StationDir station;
  const dos::Drives drives = station.Drives();
  // Gives 0 when nothing is thrown, so a call that wrongly succeeds shows up as a mismatch with
  // the expected number.
  auto number = [](auto&& operation) {
    try {
      operation();
    } catch (const Error& e) {
      return e.number();
    }
    return 0;
  };
  EXPECT_EQ(number([&] { dos::ReadAll(drives, "NONE.DAT"); }), err::FileNotFound);
  EXPECT_EQ(number([&] { dos::Remove(drives, "NONE.DAT"); }), err::FileNotFound);
  EXPECT_EQ(number([&] { dos::ReadAll(drives, "../etc.dat"); }), err::BadFileName);
  // Without its folder, drive B is a drive with no disk: reading gives DiskNotReady instead of
  // FileNotFound, while Exists answers false and does not throw.
  std::filesystem::remove(station.DriveB());
  EXPECT_EQ(number([&] { dos::ReadAll(drives, "B:ASRUN.LOG"); }), err::DiskNotReady);
  EXPECT_FALSE(dos::Exists(drives, "B:ASRUN.LOG"));
}

TEST(DosFiles, WildcardsMatchBaseAndExtensionSeparately) {
  // A `?` at the end of the base may stand for no character, so A?.TXT matches A.TXT; before
  // further characters it takes exactly one, so ?-MON.LST does not match AB-MON.LST.
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"?-MON.LST", "A-MON.LST", true},  {"?-MON.LST", "a-mon.lst", true},
      {"?-MON.LST", "AB-MON.LST", false}, {"?-MON.LST", "A-MON.BAK", false},
      {"*.LOG", "ASRUN.LOG", true},      {"*.LOG", "ASRUN.LOGX", false},
      {"*.*", "README", true},           {"LOG-MON.", "LOG-MON", true},
      {"LOG-MON.", "LOG-MON.DAT", false}, {"A?.TXT", "A.TXT", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dos::WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " ~ " << c.name;
  }
}

TEST(DosFiles, TextInputReadsLinesUpToCtrlZ) {
  StationDir station;
  // The last line, "four", has no line end: Ctrl-Z closes it, and the bytes after that are not
  // seen.
  station.Write("T.TXT", "one\r\ntwo\nthree\rfour\x1Aignored\r\n");
  dos::TextInput in(station.Drives(), "T.TXT");
  std::vector<std::string> lines;
  while (!in.AtEnd()) lines.push_back(in.ReadLine());
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "four"}));
  EXPECT_THROW(in.ReadLine(), Error);
}

TEST(DosFiles, AtomicReplaceLeavesNoTemporaryFile) {
  StationDir station;
  station.Write("cassette.rpt", "old");
  dos::ReplaceAtomically(station.Drives(), "CASSETTE.RPT", "new");
  // The replacement was asked for in capitals but lands under the existing lower-case name, so no
  // second file appears beside it.
  EXPECT_EQ(station.Read("cassette.rpt"), "new");
  EXPECT_EQ(station.Files(), std::vector<std::string>{"cassette.rpt"});
}

}  // namespace
}  // namespace tb
