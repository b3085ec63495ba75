// Sessions on a pseudo-terminal, each in a child process whose keyboard and screen it is.
#include "platform/terminal_session.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/error.h"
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
    TerminalSession session(TerminalSession::Mode::Overlay);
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

}  // namespace
}  // namespace tb
