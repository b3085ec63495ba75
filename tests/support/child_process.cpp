/*
 * Forks, runs the body in the child under an alarm and waits for it; _exit keeps the child from
 * running the parent's exit handlers, and -1 means that fork or wait failed.
 */
#include "tests/support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace tb::testing {

int RunInChild(const std::function<int()>& body, unsigned limitSeconds) {
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    alarm(limitSeconds);
    _exit(body());
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace tb::testing
