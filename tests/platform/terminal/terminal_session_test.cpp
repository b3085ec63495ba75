// Sessions on a pseudo-terminal, each in a child process whose keyboard and screen it is.
#include "platform/terminal/terminal_session.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "platform/process/deferred_signals.h"
#include "platform/terminal/keyboard.h"
#include "tests/support/child_process.h"

namespace tb {
namespace {

// A terminal that hangs up under the program no longer takes its modes. Handing it to a child
// program and taking it back then raise 68, where carrying on would leave the keys echoed and
// held for Enter, or the terminal raw under the child.
TEST(TerminalSession, ATerminalThatNoLongerTakesItsModesIsError68) {
  int status = testing::RunInChild([] {
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return 2;
    if (dup2(slave, 0) < 0 || dup2(slave, 1) < 0) return 2;
    setenv("TERM", "xterm", 1);
    TerminalSession session(TerminalSession::Mode::Overlay, "pc");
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
      return RunProgram("TEST", TerminalSession::Mode::Overlay, "pc",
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
