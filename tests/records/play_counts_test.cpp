#include "records/play_counts.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/program_end.h"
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
  FakeStation station;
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
  SavePlayCounts(PlayCounts{});
  EXPECT_EQ(dir.Read("cassette.rpt"), kZeroFile);
}

TEST_F(PlayCountFile, LineOfACassetteLoadsAndSavesUnchanged) {
  std::string file = Lines(234, " 0 ") + " 7 \r\n" + "-2 \r\n" + Lines(8764, " 0 ");
  dir.Write("cassette.rpt", file);
  PlayCounts counts = LoadPlayCounts(station.app);
  EXPECT_EQ(counts.Get(1234), 7);
  EXPECT_EQ(counts.Get(1235), -2);
  EXPECT_EQ(counts.Get(1233), 0);
  SavePlayCounts(counts);
  EXPECT_EQ(dir.Read("cassette.rpt"), file);
}

TEST_F(PlayCountFile, ShortFileLoadsItsLinesAndSavesAllNineThousand) {
  dir.Write("cassette.rpt", Lines(100, " 3 "));
  PlayCounts counts = LoadPlayCounts(station.app);
  EXPECT_EQ(counts.Get(1000), 3);
  EXPECT_EQ(counts.Get(1099), 3);
  EXPECT_EQ(counts.Get(1100), 0);
  SavePlayCounts(counts);
  EXPECT_EQ(dir.Read("cassette.rpt"), Lines(100, " 3 ") + Lines(8900, " 0 "));
}

TEST_F(PlayCountFile, LinesAreReadAsNumericValues) {
  dir.Write("cassette.rpt", "12.5\r\n13.5\r\nabc\r\n&H1F\r\n4 0\r\n99999\r\n-99999\r\n\r\n1E2");
  PlayCounts counts = LoadPlayCounts(station.app);
  const int expected[] = {12, 14, 0, 31, 40, 32767, -32768, 0, 100};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(counts.Get(1000 + i), expected[i]) << "line " << i + 1;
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

// Any load failure but a missing file ends the program silently: no error window, nothing
// drawn, the file as it was.
TEST(PlayCountLoad, BadFileEndsTheProgramWithoutAMessage) {
  struct Case {
    std::string name;
    std::function<void(const StationDir&)> setUp;
    int status;  // 0: any nonzero status
  };
  const Case cases[] = {
      {"9,001 lines", [](const StationDir& d) { d.Write("cassette.rpt", Lines(9001, " 1 ")); },
       err::SubscriptOutOfRange},
      {"a directory",
       [](const StationDir& d) { std::filesystem::create_directory(d.Path() / "cassette.rpt"); }, 0},
  };
  for (const Case& c : cases) {
    StationDir dir;
    FakeStation station;
    c.setUp(dir);
    bool isFile = std::filesystem::is_regular_file(dir.Path() / "cassette.rpt");
    std::string before = isFile ? dir.Read("cassette.rpt") : "";
    try {
      LoadPlayCounts(station.app);
      ADD_FAILURE() << c.name << ": loaded";
    } catch (const ProgramEnd& end) {
      EXPECT_NE(end.status, 0) << c.name;
      if (c.status != 0) {
        EXPECT_EQ(end.status, c.status) << c.name;
      }
    }
    EXPECT_EQ(station.console.RowText(1), std::string(80, ' ')) << c.name;
    EXPECT_EQ(station.speaker.plays, 0) << c.name;
    if (isFile) {
      EXPECT_EQ(dir.Read("cassette.rpt"), before) << c.name;
    }
  }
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
      SavePlayCounts(newCounts);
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
