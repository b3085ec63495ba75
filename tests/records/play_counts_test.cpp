#include "play_counts/play_counts.h"
#include "records/load_play_counts.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/damaged_file.h"
#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "task_kit/error_window.h"
#include "tests/records/records_fixture.h"
#include "tests/support/fake_app.h"

namespace tb {
namespace {

using namespace testing;

std::string Lines(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\r\n";
  return text;
}

const std::string kZeroFile = Lines(9000, " 0 ");

class PlayCountFile : public ::testing::Test {
 protected:
  StationDir dir;
  FakeStation station{dir};
};

TEST_F(PlayCountFile, MissingFileIsCreatedWithZerosAndLoaded) {
  station.app.trap = ErrorTrap::General;
  PlayCounts counts = LoadPlayCounts(station.app);
  EXPECT_EQ(counts, PlayCounts{});
  ASSERT_EQ(kZeroFile.size(), 45000u);
  EXPECT_EQ(dir.Read("cassette.rpt"), kZeroFile);
  EXPECT_EQ(station.app.trap, ErrorTrap::None);
}

TEST_F(PlayCountFile, SaveOfZerosReproducesTheCreatedFile) {
  SavePlayCounts(dir.Drives(), PlayCounts{});
  EXPECT_EQ(dir.Read("cassette.rpt"), kZeroFile);
}

TEST_F(PlayCountFile, LineOfACassetteLoadsAndSavesUnchanged) {
  std::string file = Lines(234, " 0 ") + " 7 \r\n" + "-2 \r\n" + Lines(8764, " 0 ");
  dir.Write("cassette.rpt", file);
  PlayCounts counts = LoadPlayCounts(station.app);
  EXPECT_EQ(counts.Get(1234), 7);
  EXPECT_EQ(counts.Get(1235), -2);
  EXPECT_EQ(counts.Get(1233), 0);
  SavePlayCounts(dir.Drives(), counts);
  EXPECT_EQ(dir.Read("cassette.rpt"), file);
}

TEST_F(PlayCountFile, LinesAreReadAsNumericValues) {
  dir.Write("cassette.rpt",
            "12.5\r\n13.5\r\n&H1F\r\n4 0\r\n99999\r\n-99999\r\n1E2\r\n" + Lines(8993, " 0 "));
  PlayCounts counts = LoadPlayCounts(station.app);
  const int expected[] = {12, 14, 31, 40, 32767, -32768, 100};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(counts.Get(1000 + i), expected[i]) << "line " << i + 1;
}

// A file that is not 9,000 count lines is never rewritten: the load stops with the file named
// in the error window, and every byte stays.
TEST(PlayCountLoad, DamagedFileIsNamedAndLeftAsItWas) {
  const std::string nines = Lines(11, " 9 ");
  const struct {
    std::string file;
    int number;
    std::string firstLine;
  } cases[] = {
      {nines + "\x1A" + Lines(8989, " 9 "), err::InputPastEnd,
       "cassette.rpt is damaged: a 1Ah byte on line 12!"},
      {Lines(100, " 3 "), err::InputPastEnd, "cassette.rpt is damaged: 100 lines, not 9000!"},
      {Lines(9001, " 1 "), err::SubscriptOutOfRange, "cassette.rpt is damaged: over 9000 lines!"},
  };
  for (const auto& c : cases) {
    StationDir dir;
    FakeStation station{dir};
    dir.Write("cassette.rpt", c.file);
    try {
      LoadPlayCounts(station.app);
      ADD_FAILURE() << c.firstLine << ": loaded";
    } catch (const DamagedFile& e) {
      EXPECT_EQ(e.number(), c.number) << c.firstLine;
      EXPECT_EQ(ErrorLines(e).first, c.firstLine);
      EXPECT_EQ(ErrorLines(e).second, "It is left as it was. Inform Engineering. Press ESCape.");
    }
    EXPECT_EQ(station.app.trap, ErrorTrap::General) << "the error window shows it";
    EXPECT_EQ(dir.Read("cassette.rpt"), c.file) << c.firstLine;
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"cassette.rpt"}) << c.firstLine;
  }
}

// A line without a number, an empty one or one with more after its number is no damage: each
// reads as its numeric value, as every count line does, and keeps its cassette's place.
TEST_F(PlayCountFile, LinesWithoutANumberReadAsZero) {
  dir.Write("cassette.rpt", Lines(499, " 1 ") + "abc\r\n\r\n  7  x\r\n12x\r\n" + Lines(8497, " 1 "));
  PlayCounts counts = LoadPlayCounts(station.app);
  EXPECT_EQ(counts.Get(1498), 1);
  EXPECT_EQ(counts.Get(1499), 0) << "abc";
  EXPECT_EQ(counts.Get(1500), 0) << "an empty line";
  EXPECT_EQ(counts.Get(1501), 7) << "  7  x";
  EXPECT_EQ(counts.Get(1502), 12) << "12x";
  EXPECT_EQ(counts.Get(9999), 1);
}

TEST_F(PlayCountFile, EverySaveKeepsThePreviousGenerationAsBak) {
  const std::string first = CountFile({{1234, 1}});
  dir.Write("cassette.rpt", first);
  PlayCounts counts = LoadPlayCounts(station.app);
  counts.AddPlay(1234);
  SavePlayCounts(dir.Drives(), counts);
  EXPECT_EQ(dir.Read("cassette.rpt"), CountFile({{1234, 2}}));
  EXPECT_EQ(dir.Read("cassette.bak"), first);
  counts.AddPlay(1234);
  SavePlayCounts(dir.Drives(), counts);
  EXPECT_EQ(dir.Read("cassette.bak"), CountFile({{1234, 2}}));
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"cassette.bak", "cassette.rpt"}))
      << "no journal left";
}

TEST_F(PlayCountFile, CountsStopAtTheTop) {
  PlayCounts counts;
  counts.Set(9999, 32766);
  counts.AddPlay(9999);
  counts.AddPlay(9999);
  EXPECT_EQ(counts.Get(9999), 32767);
  EXPECT_THROW(counts.AddPlay(10000), Error);
  EXPECT_THROW(counts.Get(999), Error);
}

// A load that fails for any other reason than a missing or damaged file ends the program
// silently: no error window, nothing drawn, the file as it was.
TEST(PlayCountLoad, UnreadableFileEndsTheProgramWithoutAMessage) {
  StationDir dir;
  FakeStation station{dir};
  std::filesystem::create_directory(dir.Path() / "cassette.rpt");
  try {
    LoadPlayCounts(station.app);
    ADD_FAILURE() << "loaded";
  } catch (const ProgramEnd& end) {
    EXPECT_NE(end.Status(), 0);
  }
  EXPECT_EQ(station.console.RowText(1), std::string(80, ' '));
  EXPECT_EQ(station.speaker.plays, 0);
}

// A save killed at any point of its writing leaves the old file or the new one, complete.
TEST_F(PlayCountFile, SaveKilledPartWayLeavesTheOldFile) {
  std::string oldFile = Lines(9000, " 1 ");
  PlayCounts newCounts;
  newCounts.Set(1234, 5);
  std::string newFile = PlayCountFileText(newCounts);
  // The process dies (SIGXFSZ) when a write would grow a file past the limit: killed at every
  // 1,499th byte of the new file, at its last byte, and not at all.
  std::vector<rlim_t> limits;
  for (rlim_t at = 0; at < newFile.size(); at += 1499) limits.push_back(at);
  limits.push_back(newFile.size() - 1);
  limits.push_back(RLIM_INFINITY);
  for (rlim_t limit : limits) {
    dir.Write("cassette.rpt", oldFile);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::signal(SIGXFSZ, SIG_DFL);
      rlimit r{limit, limit};
      ::setrlimit(RLIMIT_FSIZE, &r);
      SavePlayCounts(dir.Drives(), newCounts);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    std::string after = dir.Read("cassette.rpt");
    if (limit == RLIM_INFINITY) {
      EXPECT_TRUE(WIFEXITED(status));
      EXPECT_EQ(after, newFile);
    } else {
      EXPECT_TRUE(WIFSIGNALED(status)) << limit;
      EXPECT_EQ(after, oldFile) << "killed after " << limit << " bytes";
    }
  }
}

}  // namespace
}  // namespace tb
