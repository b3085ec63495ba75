/*
 * Checks the list of undo steps that gives a terminal back its state, with a pipe or a
 * pseudo-terminal in the terminal's place. Steps are pushed as bytes or as settings; RunAll plays
 * them newest first and uses them up, and its flag decides whether the abnormal prefix goes out
 * ahead of them. The list belongs to the process and not to an object, so a test must not leave
 * steps behind for the next; the signal test pushes its steps in a forked child.
 */
#include "platform/terminal/terminal_restore.h"

#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

namespace tb {
namespace {

// Reads until end of file, which a pipe gives only once every copy of its write end is closed;
// with one still open the read would block.
std::string ReadAvailable(int fd) {
  std::string text;
  char buffer[256];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

class RestoreTest : public ::testing::Test {
 protected:
  RestoreTest() { EXPECT_EQ(pipe(fds_), 0); }
  ~RestoreTest() override {
    // Has to come before the closes, since steps still in the list write to fds_[1].
    terminal_restore::RunAll(false);  // nothing left for the next test, even after a failure
    close(fds_[0]);
    if (fds_[1] >= 0) close(fds_[1]);
  }
  // Closes the write end so that the read can finish, so RunAll must come first. The -1 keeps the
  // destructor from closing the descriptor twice.
  std::string Written() {
    close(fds_[1]);
    fds_[1] = -1;
    return ReadAvailable(fds_[0]);
  }
  int fds_[2];
};

TEST_F(RestoreTest, StepsRunNewestFirstOnceWithThePrefixOnlyWhenAbnormal) {
  terminal_restore::PushBytes(fds_[1], "[colours]");
  std::size_t cursor = terminal_restore::PushBytes(fds_[1], "[cursor]");
  // Changes the step's bytes but not its place: it still runs before the older "[colours]".
  terminal_restore::Replace(cursor, "[cursor shown]");
  terminal_restore::SetAbnormalPrefix(fds_[1], "[below]");
  terminal_restore::RunAll(true);
  // The second run must write nothing, neither the steps nor the prefix.
  terminal_restore::RunAll(true);
  EXPECT_EQ(Written(), "[below][cursor shown][colours]");
}

TEST_F(RestoreTest, NormalEndLeavesOutThePrefix) {
  terminal_restore::PushBytes(fds_[1], "[reset]");
  terminal_restore::SetAbnormalPrefix(fds_[1], "[below]");
  terminal_restore::RunAll(false);
  EXPECT_EQ(Written(), "[reset]");
}

// The list has room for eight steps. One more is not kept, and changing it changes nothing,
// least of all the step before it.
TEST_F(RestoreTest, AStepBeyondAFullListIsNotKeptAndItsReplaceChangesNothing) {
  std::string expected;
  for (int i = 1; i <= 8; ++i) {
    const std::string bytes = "[" + std::to_string(i) + "]";
    EXPECT_EQ(terminal_restore::PushBytes(fds_[1], bytes), static_cast<std::size_t>(i - 1));
    // Put in front because the newest runs first: after three steps this is "[3][2][1]".
    expected = bytes + expected;
  }
  std::size_t beyond = terminal_restore::PushBytes(fds_[1], "[9]");
  EXPECT_EQ(beyond, terminal_restore::kNoStep);
  terminal_restore::Replace(beyond, "[replaced]");
  terminal_restore::RunAll(false);
  EXPECT_EQ(Written(), expected);
}

TEST(TerminalRestore, PutsBackTheTerminalSettings) {
  int master, slave;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  termios original{};
  tcgetattr(slave, &original);
  terminal_restore::PushSettings(slave, original);
  termios raw = original;
  cfmakeraw(&raw);
  tcsetattr(slave, TCSANOW, &raw);
  terminal_restore::RunAll(false);
  termios now{};
  tcgetattr(slave, &now);
  EXPECT_EQ(now.c_lflag & (ICANON | ECHO), original.c_lflag & (ICANON | ECHO));
  // Makes sure the comparison above means something: cfmakeraw clears ICANON, so finding it set
  // shows that the settings were really put back.
  EXPECT_NE(now.c_lflag & ICANON, 0u);
  close(slave);
  close(master);
}

TEST(TerminalRestore, ASignalRunsTheUndoAndStillEndsTheProgram) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(fds[0]);
    terminal_restore::PushBytes(fds[1], "[undone]");
    terminal_restore::SetAbnormalPrefix(fds[1], "[below]");
    terminal_restore::InstallSignalHandlers();
    raise(SIGTERM);
    _exit(0);  // not reached: the signal ends the program
  }
  // The parent's own copy of the write end must go too, or ReadAvailable would wait for ever after
  // the child has ended.
  close(fds[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(ReadAvailable(fds[0]), "[below][undone]");
  // The handler must let the signal end the process after the undo; an ordinary exit would hide
  // the cause from the parent.
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  close(fds[0]);
}

}  // namespace
}  // namespace tb
