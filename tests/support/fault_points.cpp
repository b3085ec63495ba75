#include "tests/support/fault_points.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <stdexcept>

namespace tb::testing {

namespace {

constexpr auto kRunLimit = std::chrono::seconds(20);

// The calls that change what the file system holds.
bool ChangesFiles(const __ptrace_syscall_info& info) {
  const auto nr = static_cast<long>(info.entry.nr);
  const auto flags = info.entry.args[2];
  switch (nr) {
    case SYS_write: case SYS_pwrite64: case SYS_writev: case SYS_rename: case SYS_renameat:
    case SYS_renameat2: case SYS_unlink: case SYS_unlinkat: case SYS_mkdir: case SYS_mkdirat:
    case SYS_fchmod: case SYS_ftruncate: case SYS_link: case SYS_linkat:
      return true;
    case SYS_openat:
      return (flags & O_CREAT) || (flags & O_TRUNC);
#ifdef SYS_open
    case SYS_open:
      return (info.entry.args[1] & O_CREAT) || (info.entry.args[1] & O_TRUNC);
#endif
    default:
      return false;
  }
}

// SIGCHLD held back while a test waits on its child, so each change of the child's state can
// be waited for with a time limit.
class ChildSignals {
 public:
  ChildSignals() {
    sigemptyset(&set_);
    sigaddset(&set_, SIGCHLD);
    ::pthread_sigmask(SIG_BLOCK, &set_, &previous_);
  }
  ~ChildSignals() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  const sigset_t& set() const { return set_; }

 private:
  sigset_t set_;
  sigset_t previous_;
};

// Waits for the child's next stop or end, killing it once the deadline has passed.
int WaitBounded(const ChildSignals& signals, pid_t child,
                std::chrono::steady_clock::time_point deadline) {
  int status = 0;
  for (;;) {
    pid_t got = ::waitpid(child, &status, WNOHANG | __WALL);
    if (got == child) return status;
    if (got < 0 && errno != EINTR) throw std::runtime_error("waitpid failed");
    auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, __WALL);
      throw std::runtime_error("the child ran past its time limit");
    }
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    timespec wait{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    ::sigtimedwait(&signals.set(), nullptr, &wait);
  }
}

// One run: the child is killed before its `killAt`-th change (never for 0). Returns the
// number of changes seen, or -1 when tracing is refused.
int TracedRun(const std::function<void()>& work, int killAt) {
  ChildSignals signals;
  pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    ::pthread_sigmask(SIG_UNBLOCK, &signals.set(), nullptr);
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(99);
    ::raise(SIGSTOP);
    try {
      work();
    } catch (...) {
    }
    ::_exit(0);
  }
  const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
  int status = WaitBounded(signals, child, deadline);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 99) return -1;
  ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  int changes = 0;
  int pass = 0;  // a signal to hand on to the child
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(static_cast<long>(pass)));
    pass = 0;
    status = WaitBounded(signals, child, deadline);
    if (WIFEXITED(status) || WIFSIGNALED(status)) return changes;
    if (!WIFSTOPPED(status)) continue;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      pass = WSTOPSIG(status);
      continue;
    }
    __ptrace_syscall_info info{};
    ::ptrace(PTRACE_GET_SYSCALL_INFO, child, reinterpret_cast<void*>(sizeof info), &info);
    if (info.op != PTRACE_SYSCALL_INFO_ENTRY || !ChangesFiles(info)) continue;
    if (++changes == killAt) {
      ::kill(child, SIGKILL);
      WaitBounded(signals, child, deadline);
      return changes;
    }
  }
}

}  // namespace

int KillAtEveryWrite(const std::function<void()>& work, const std::function<void(int)>& check) {
  int total = TracedRun(work, 0);
  if (total < 0) return -1;
  check(0);
  for (int n = 1; n <= total; ++n) {
    TracedRun(work, n);
    check(n);
  }
  return total;
}

std::string WithFullFolder(const std::filesystem::path& folder,
                           const std::function<std::string()>& work) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  std::filesystem::create_directories(folder);
  ChildSignals signals;
  pid_t child = ::fork();
  if (child < 0) return "fork failed";
  if (child == 0) {
    ::pthread_sigmask(SIG_UNBLOCK, &signals.set(), nullptr);
    ::close(pipeFds[0]);
    auto report = [&](const std::string& text) {
      (void)!::write(pipeFds[1], text.data(), text.size());
      ::_exit(0);
    };
    // A mount namespace of its own keeps the small disk away from every other process.
    if (::unshare(CLONE_NEWNS) != 0) report("no mount namespace");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) report("no private mounts");
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,nr_inodes=64") != 0) {
      report("no tmpfs");
    }
    {
      std::ofstream filler(folder / "filler", std::ios::binary);
      std::string block(4096, 'x');
      while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
      }
    }
    try {
      report(work());
    } catch (const std::exception& e) {
      report(std::string("the work raised: ") + e.what());
    } catch (...) {
      report("the work raised");
    }
  }
  ::close(pipeFds[1]);
  // The child's few words fit in the pipe, so it ends before anything is read.
  std::string result;
  try {
    int status = WaitBounded(signals, child, std::chrono::steady_clock::now() + kRunLimit);
    if (!WIFEXITED(status)) result = "the work did not end normally";
  } catch (const std::exception& e) {
    result = e.what();
  }
  char buffer[512];
  ssize_t n;
  while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) result.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  return result;
}

}  // namespace tb::testing

