/*
 * Tests alerts by running real shell commands and reading back what they leave in a station folder
 * or in the station log. The alert tests share one event, whose text is made to do visible harm if
 * a shell ever ran it. The last two tests drive RunBoundedCommand directly, for the time bound and
 * for input that nobody reads.
 */
#include "alerts/alert.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/process/bounded_command.h"
#include "station_log/station_log.h"
#include "tests/support/fakes.h"

namespace tb {
namespace {

using testing::StationDir;
using namespace std::chrono_literals;

// Either command substitution in the text would create a file named injected, and the line break
// would split the variable's value; the first test expects no such file and a blank for the break.
alerts::Event Failure() {
  return {.name = alerts::event::kDailyFailed, .day = "MON", .status = 57,
          .text = "no log $(touch injected) `touch injected`\nsecond line",
          .account = "The daily job for MON failed; the day was put back."};
}

TEST(Alerts, TheCommandGetsTheFieldsInItsEnvironmentAndTheAccountOnItsInput) {
  StationDir dir;
  const std::string out = (dir.Path() / "got").string();
  // The cd makes an injected file land where the test looks for it. The sort is needed because env
  // promises no order, and cat then copies the account from the input.
  const std::string command = "cd '" + dir.Path().string() +
                              "' && { env | grep ^TB_ALERT_ | sort; cat; } > '" + out + "'";
  alerts::Raise(command, Failure());
  EXPECT_EQ(dir.Read("got"),
            "TB_ALERT_DAY=MON\n"
            "TB_ALERT_EVENT=daily-failed\n"
            "TB_ALERT_STATUS=57\n"
            "TB_ALERT_TEXT=no log $(touch injected) `touch injected` second line\n"
            "The daily job for MON failed; the day was put back.\n");
  EXPECT_FALSE(dir.Has("injected")) << "the event's text was run by a shell";
}

TEST(Alerts, NoCommandNoAlert) {
  StationDir dir;
  station_log::Start("test", dir.Path() / "TBUTIL.LOG");
  alerts::Raise("", Failure());
  station_log::End(0);
  EXPECT_EQ(dir.Read("TBUTIL.LOG").find("alert"), std::string::npos);
}

TEST(Alerts, HowTheCommandEndedIsNotedAndNothingElseHappens) {
  struct Case {
    const char* command;
    const char* noted;
  };
  // In the third case $$ is the shell's own process number, so the signal hits the command itself;
  // 127 is the shell's status for a command it cannot find.
  const Case cases[] = {
      {"cat > /dev/null", "alert daily-failed sent\n"},
      {"exit 3", "alert daily-failed not sent: the command ended with status 3\n"},
      {"kill -9 $$", "alert daily-failed not sent: the command was ended by signal 9\n"},
      {"no-such-alert-program", "alert daily-failed not sent: the command ended with status 127\n"},
      // Its input is never read: the account must not hold the program up.
      {"sleep 0.2", "alert daily-failed sent\n"},
  };
  for (const Case& c : cases) {
    // A fresh log for each case, so that a note left by an earlier one cannot satisfy the search.
    StationDir dir;
    station_log::Start("test", dir.Path() / "TBUTIL.LOG");
    alerts::Raise(c.command, Failure());
    station_log::End(0);
    const std::string log = dir.Read("TBUTIL.LOG");
    EXPECT_NE(log.find(c.noted), std::string::npos) << c.command << "\n" << log;
  }
}

TEST(BoundedCommand, AHangingCommandAndWhatItStartedAreKilledAtTheBound) {
  StationDir dir;
  const std::string pidFile = (dir.Path() / "child").string();
  const auto start = std::chrono::steady_clock::now();
  const BoundedCommandResult result =
      RunBoundedCommand("sleep 60 & echo $! > '" + pidFile + "'; wait", {}, "", 300ms);
  // Far below the 60 s sleep, so only the kill can explain the return, yet roomy for a slow
  // machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
  EXPECT_EQ(result.ending, BoundedCommandResult::Ending::TimedOut);
  // The bound is passed in for the wording alone, so it need not be the 300 ms used above.
  EXPECT_EQ(Describe(result, 30s), "was killed after 30 s");
  const std::string child = dir.Read("child");
  ASSERT_FALSE(child.empty());
  const std::filesystem::path proc = "/proc/" + child.substr(0, child.find('\n'));
  // Killed, and reaped by its parent's end: no process of that number, or a zombie's.
  for (int i = 0; i < 100 && std::filesystem::exists(proc / "exe"); ++i) {
    // Up to 100 waits of 20 ms, about 2 s, as the child may take a moment to disappear after the
    // kill.
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_FALSE(std::filesystem::exists(proc / "exe"));
}

TEST(BoundedCommand, AnAccountLongerThanThePipeNeverBlocks) {
  // 1 MiB is more than a pipe holds by default, and the command ends without reading, so a plain
  // blocking write would get stuck or fail.
  const std::string account(1 << 20, 'x');
  const BoundedCommandResult result = RunBoundedCommand("exit 0", {}, account, 5s);
  EXPECT_EQ(result.ending, BoundedCommandResult::Ending::Exited);
  EXPECT_EQ(result.status, 0);
}

}  // namespace
}  // namespace tb
