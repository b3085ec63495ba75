#include "platform/process/bounded_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/unique_fd.h"
#include "platform/core/write_bytes.h"
#include "platform/process/spawn_vectors.h"

namespace tb {

namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point end) {
  auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// As much of `input` as the pipe takes without waiting past `end`; the command may not read
// it at all. SIGPIPE is held back so that a command that has ended cannot end this program.
void Feed(int fd, std::string_view input, Clock::time_point end) {
  sigset_t pipeOnly;
  sigset_t previous;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeOnly, &previous);
  while (!input.empty()) {
    const int failure = WriteBytes(fd, input);
    if (failure != EAGAIN) break;
    pollfd room{fd, POLLOUT, 0};
    const int left = MillisecondsLeft(end);
    if (left == 0 || ::poll(&room, 1, left) == 0) break;
  }
  timespec now{0, 0};
  while (sigtimedwait(&pipeOnly, nullptr, &now) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

// Waits for the end of `pid` until `end`; false when it is still running then.
bool WaitUntil(pid_t pid, Clock::time_point end) {
  // glibc 2.36's <sys/pidfd.h> cannot be used from C++ (no extern "C").
  const UniqueFd process(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  for (;;) {
    const int left = MillisecondsLeft(end);
    if (left == 0) return false;
    if (process.IsOpen()) {
      pollfd gone{process.Get(), POLLIN, 0};
      const int ready = ::poll(&gone, 1, left);
      if (ready > 0) return true;
      if (ready < 0 && errno != EINTR) return true;
    } else {
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG | WNOWAIT) != 0) return true;
      ::usleep(20000);
    }
  }
}

}  // namespace

BoundedCommandResult RunBoundedCommand(const std::string& commandLine,
                                       const std::vector<std::string>& variables,
                                       std::string_view input, std::chrono::milliseconds limit) {
  const Clock::time_point end = Clock::now() + limit;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {};
  UniqueFd readEnd(fds[0]);
  UniqueFd writeEnd(fds[1]);
  ::fcntl(writeEnd.Get(), F_SETFL, O_NONBLOCK);

  const SpawnVectors vectors("/bin/sh", {"-c", commandLine}, variables);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, readEnd.Get(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A group of its own, so that what it starts is killed with it; signals at their defaults.
  sigset_t defaults;
  sigfillset(&defaults);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, "/bin/sh", &actions, &attributes, vectors.Arguments(),
                               vectors.Environment());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  readEnd.Reset();  // the command's alone, so that its end shows at the writing end
  if (rc != 0) return {};

  Feed(writeEnd.Get(), input, end);
  writeEnd.Reset();

  BoundedCommandResult result;
  if (!WaitUntil(pid, end)) {
    ::kill(-pid, SIGKILL);
    result.ending = BoundedCommandResult::Ending::TimedOut;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (result.ending == BoundedCommandResult::Ending::TimedOut) return result;
  if (WIFSIGNALED(status)) return {BoundedCommandResult::Ending::Signalled, WTERMSIG(status)};
  return {BoundedCommandResult::Ending::Exited, WEXITSTATUS(status)};
}

std::string Describe(const BoundedCommandResult& result, std::chrono::milliseconds limit) {
  switch (result.ending) {
    case BoundedCommandResult::Ending::Exited:
      return "ended with status " + std::to_string(result.status);
    case BoundedCommandResult::Ending::Signalled:
      return "was ended by signal " + std::to_string(result.status);
    case BoundedCommandResult::Ending::TimedOut:
      return "was killed after " + std::to_string(limit.count() / 1000) + " s";
    case BoundedCommandResult::Ending::NotStarted:
      break;
  }
  return "could not be started";
}

}  // namespace tb
