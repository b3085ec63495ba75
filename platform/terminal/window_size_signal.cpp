#include "platform/terminal/window_size_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace tb {

namespace {

// Plain descriptors, not UniqueFds: the handler reads them at any moment. Their one owner is
// WindowSizeSignal, whose destructor closes them.
int pipeFds[2] = {-1, -1};
struct sigaction previous {};

void OnWindowChange(int) {
  int savedErrno = errno;
  char byte = 'w';
  // A full pipe already says that the size changed.
  (void)!::write(pipeFds[1], &byte, 1);
  errno = savedErrno;
}

}  // namespace

WindowSizeSignal::WindowSizeSignal() {
  if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
    pipeFds[0] = pipeFds[1] = -1;
    return;
  }
  struct sigaction action {};
  action.sa_handler = OnWindowChange;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGWINCH, &action, &previous);
}

WindowSizeSignal::~WindowSizeSignal() {
  if (pipeFds[0] < 0) return;
  ::sigaction(SIGWINCH, &previous, nullptr);
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);
  pipeFds[0] = pipeFds[1] = -1;
}

int WindowSizeSignal::Fd() const { return pipeFds[0]; }

void WindowSizeSignal::Drain() {
  char buffer[64];
  while (pipeFds[0] >= 0 && ::read(pipeFds[0], buffer, sizeof buffer) > 0) {
  }
}

}  // namespace tb
