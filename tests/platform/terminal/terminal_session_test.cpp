// Sessions on a pseudo-terminal, each in a child process whose keyboard and screen it is.
#include "platform/terminal/terminal_session.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "platform/process/deferred_signals.h"
#include "platform/terminal/keyboard.h"
#include "tests/support/child_process.h"

namespace tb {
namespace {

// The PC's colours on a terminal of this type, under a full-screen program or not.
TerminalSettings Terminal(const std::string& type, bool screenOwned = false) {
  TerminalSettings terminal;
  terminal.colours = "pc";
  terminal.type = type;
  terminal.screenOwned = screenOwned;
  return terminal;
}

// A terminal that hangs up under the program no longer takes its modes. Handing it to a child
// program and taking it back then raise 68, where carrying on would leave the keys echoed and
// held for Enter, or the terminal raw under the child.
TEST(TerminalSession, ATerminalThatNoLongerTakesItsModesIsError68) {
  int status = testing::RunInChild([] {
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return 2;
    if (dup2(slave, 0) < 0 || dup2(slave, 1) < 0) return 2;
    TerminalSession session(TerminalSession::Mode::Overlay, Terminal("xterm"));
    close(master);  // the far side goes: the terminal hangs up
    int refused = 0;
    for (auto step : {&TerminalSession::Suspend, &TerminalSession::Resume}) {
      try {
        (session.*step)();
      } catch (const Error& e) {
        if (e.number() == err::DeviceUnavailable) ++refused;
      }
    }
    return refused == 2 ? 0 : 1;
  });
  EXPECT_EQ(status, 0) << "1: a mode the terminal did not take went unnoticed";
}

// The terminal is the one the settings describe, whatever the test's own environment says:
// its type decides whether a full-screen program can drive it, and under a full-screen
// program the programs it runs are told the screen is owned, so that they draw over it
// instead of asking where the cursor is.
TEST(TerminalSession, TakesTheTerminalAsTheSettingsDescribeIt) {
  struct Case {
    const char* name;
    TerminalSession::Mode mode;
    TerminalSettings terminal;
    int status;
  };
  constexpr int kStarted = 0, kRefusedType = 1, kAskedCursor = 3, kDrewOver = 4;
  const Case cases[] = {
      {"an unknown type", TerminalSession::Mode::FullScreen,
       Terminal("no-such-terminal-type"), kRefusedType},
      {"a known type", TerminalSession::Mode::FullScreen, Terminal("xterm"), kStarted},
      {"from a shell", TerminalSession::Mode::Overlay, Terminal("xterm"), kAskedCursor},
      {"under a full-screen program", TerminalSession::Mode::Overlay, Terminal("xterm", true),
       kDrewOver},
  };
  for (const Case& c : cases) {
    int status = testing::RunInChild([&] {
      int master = -1, slave = -1;
      winsize size{25, 80, 0, 0};
      if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return 2;
      if (dup2(slave, 0) < 0 || dup2(slave, 1) < 0) return 2;
      std::optional<TerminalSession> session;
      try {
        session.emplace(c.mode, c.terminal);
      } catch (const TerminalUnusable& e) {
        return std::string(e.what()) == "cannot drive terminal type \"no-such-terminal-type\" (set "
                                        "TERM to the terminal's type, e.g. xterm-256color)"
                   ? kRefusedType
                   : 2;
      }
      const std::vector<std::string> owned{"TB_SCREEN_OWNED=1"};
      if (session->ChildVariables() != (c.mode == TerminalSession::Mode::FullScreen
                                            ? owned
                                            : std::vector<std::string>{})) {
        return 5;
      }
      if (c.mode == TerminalSession::Mode::FullScreen) return kStarted;
      std::string drawn(4096, '\0');
      ::fcntl(master, F_SETFL, O_NONBLOCK);
      const ssize_t n = ::read(master, drawn.data(), drawn.size());
      drawn.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
      return drawn.find("\x1b[6n") != std::string::npos ? kAskedCursor : kDrewOver;
    });
    EXPECT_EQ(status, c.status) << c.name;
  }
}

// Every way out of a program's body reaches its one trap: the status it ends with, and a
// line on standard error only for an end that is reported.
TEST(RunProgram, EndsWithTheStatusOfWhatEndedTheBodyAndReportsOnlyFailures) {
  struct Case {
    const char* name;
    std::function<void()> body;
    int status;
    std::string said;
  };
  const Case cases[] = {
      {"returns", [] {}, 0, ""},
      {"a requested end", [] { throw ProgramEnd{3}; }, 3, ""},
      {"input that ran out", [] { throw InputEnded(); }, 0, ""},
      {"a signal at a safe point", [] { throw Interrupted{15}; }, 128 + 15, ""},
      {"an untrapped error", [] { throw Error(err::DiskFull, "LOG-MON.DAT"); }, err::DiskFull,
       "TEST: Disk full (error 61): LOG-MON.DAT\n"},
      {"any other exception", [] { throw std::logic_error("broken"); }, 1, "TEST: broken\n"},
  };
  for (const Case& c : cases) {
    std::FILE* said = std::tmpfile();
    ASSERT_NE(said, nullptr);
    int status = testing::RunInChild([&] {
      int none = ::open("/dev/null", O_RDWR);
      if (dup2(none, 0) < 0 || dup2(none, 1) < 0 || dup2(fileno(said), 2) < 0) return 99;
      return RunProgram("TEST", TerminalSession::Mode::Overlay, Terminal(""),
                        [&](TerminalSession&) { c.body(); });
    });
    EXPECT_EQ(status, c.status) << c.name;
    std::rewind(said);
    std::string text;
    for (int ch; (ch = std::fgetc(said)) != EOF;) text += static_cast<char>(ch);
    std::fclose(said);
    EXPECT_EQ(text, c.said) << c.name;
  }
}

}  // namespace
}  // namespace tb
