/*
 * Runs a child program with a pipe as its standard input and memory files for its output. The
 * constructor spawns it, Write pushes job bytes into the pipe, and Finish closes the pipe, reaps
 * the child and keeps its wait status for later calls. Since memory files need no reader, the job
 * can be written to its end before any output is looked at.
 */
#include "platform/printer/printer_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/error.h"
#include "platform/core/write_bytes.h"
#include "platform/process/spawn_vectors.h"

namespace tb {

namespace {

// Waits until the descriptor takes bytes again; false when `limit` passes first.
bool WaitForRoom(int fd, std::chrono::milliseconds limit) {
  // The deadline is fixed once, so a poll cut short by a signal does not start the limit again.
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // Rounded up: with 0.4 ms left, poll waits 1 ms instead of giving up early.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd room{fd, POLLOUT, 0};
    int ready = ::poll(&room, 1, static_cast<int>(left.count()));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return true;  // the write then says what is wrong
  }
}

// Waits until the process has ended; false when `limit` passes first.
bool WaitForEnd(pid_t pid, std::chrono::milliseconds limit) {
  // glibc 2.36's <sys/pidfd.h> cannot be used from C++ (no extern "C").
  const UniqueFd process(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
  if (!process.IsOpen()) return true;  // waitpid then waits as it can
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd gone{process.Get(), POLLIN, 0};
    int ready = ::poll(&gone, 1, static_cast<int>(left.count()));
    // A timeout or an interrupted poll goes round again, and the check on the time left decides.
    if (ready != 0 && !(ready < 0 && errno == EINTR)) return true;
  }
}

}  // namespace

[[noreturn]] void RaisePrinterOpenError(int e, const std::string& what) {
  // A printer that is not there at all is one that does not respond.
  if (e == ENOENT || e == ENOTDIR || e == ENXIO || e == ENODEV) {
    throw Error(err::DeviceUnavailable, what);
  }
  // Other errors, such as a refused permission, are left to the general errno mapping for
  // printers.
  RaiseErrno(e, Device::Printer, what);
}

[[noreturn]] void RaisePrinterStalled(const std::string& what, std::chrono::milliseconds limit) {
  throw Error(err::DeviceFault, what + ": nothing taken for " +
                                    std::to_string(limit.count() / 1000) + " s");
}

void WriteToPrinter(int fd, std::string_view bytes, const std::string& what,
                    std::chrono::milliseconds stallLimit) {
  // Blocking is per thread, so other threads keep their own handling of SIGPIPE.
  sigset_t pipeOnly;
  sigset_t previous;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeOnly, &previous);
  sigset_t pendingBefore;
  sigpending(&pendingBefore);
  // A SIGPIPE already pending belongs to someone else and must survive this call.
  const bool wasPending = sigismember(&pendingBefore, SIGPIPE);
  int failure = 0;
  bool stalled = false;
  while ((failure = WriteBytes(fd, bytes)) != 0) {
    stalled = failure == EAGAIN && stallLimit.count() > 0;
    // Each wait gets the full limit: under 30 s, a reader that makes room every 20 s never stalls,
    // however long the job. Without a limit, EAGAIN ends the loop as an ordinary failure.
    if (!stalled || !WaitForRoom(fd, stallLimit)) break;
    stalled = false;
  }
  // The failed write left its own SIGPIPE pending; it is taken off here, with a zero timeout,
  // because restoring the mask would otherwise deliver it.
  if (failure == EPIPE && !wasPending) {
    timespec now{0, 0};
    sigtimedwait(&pipeOnly, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  // Raised only after the mask is restored, since a throw would skip that step.
  if (stalled) RaisePrinterStalled(what, stallLimit);
  if (failure) RaiseErrno(failure, Device::Printer, what);
}

KeptOutput::KeptOutput() : fd_(::memfd_create("printer-output", MFD_CLOEXEC)) {}

std::string KeptOutput::Text() const {
  constexpr off_t kKept = 64 * 1024;
  struct stat st {};
  if (!fd_.IsOpen() || ::fstat(fd_.Get(), &st) != 0) return {};
  // With 70000 bytes written, reading starts at 4464 and gives the last 65536.
  off_t from = st.st_size > kKept ? st.st_size - kKept : 0;
  std::string text(static_cast<std::size_t>(st.st_size - from), '\0');
  // The child's descriptor shares this one's file offset; pread leaves it alone, so reading does
  // not move where the child writes next.
  ssize_t n = ::pread(fd_.Get(), text.data(), text.size(), from);
  text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return text;
}

std::vector<std::string> KeptOutput::Lines() const {
  const std::string text = Text();
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A last line without a line end still counts: "a\r\n\nb" gives "a" and "b".
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

PrinterProcess::PrinterProcess(const std::filesystem::path& program,
                               const std::vector<std::string>& args, std::string what,
                               Output output, std::chrono::milliseconds inputStallLimit)
    : what_(std::move(what)), inputStallLimit_(inputStallLimit) {
  if (output == Output::Keep) output_.emplace();
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) RaiseErrno(errno, Device::Printer, what_);
  // Closed here when the constructor ends, leaving the child's copy, so a write after the child
  // has gone can fail with EPIPE.
  const UniqueFd readEnd(fds[0]);
  UniqueFd writeEnd(fds[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, readEnd.Get(), STDIN_FILENO);
  for (auto [kept, fd] : {std::pair{output_ ? output_->fd() : -1, STDOUT_FILENO},
                          std::pair{diagnostics_.fd(), STDERR_FILENO}}) {
    if (kept >= 0) {
      posix_spawn_file_actions_adddup2(&actions, kept, fd);
    } else {
      posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_WRONLY, 0);
    }
  }
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  sigemptyset(&defaults);
  // Ignored signals and the signal mask outlast exec, so both are reset for the child.
  for (int s : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&defaults, s);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  const SpawnVectors vectors(program, args);
  int rc = posix_spawn(&pid_, program.c_str(), &actions, &attr, vectors.Arguments(),
                       vectors.Environment());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error number instead of setting errno.
  if (rc != 0) RaisePrinterOpenError(rc, what_);
  input_ = std::move(writeEnd);
  // A limited write needs a descriptor that does not block.
  if (inputStallLimit_.count() > 0) {
    ::fcntl(input_.Get(), F_SETFL, ::fcntl(input_.Get(), F_GETFL) | O_NONBLOCK);
  }
}

PrinterProcess::~PrinterProcess() {
  if (!status_) Finish();
}

void PrinterProcess::Write(std::string_view bytes) {
  if (!input_.IsOpen()) throw Error(err::BadFileNameOrNumber, what_ + " is closed");
  WriteToPrinter(input_.Get(), bytes, what_, inputStallLimit_);
}

int PrinterProcess::Finish(std::optional<std::chrono::milliseconds> limit) {
  // Once reaped, the pid may be reused, so it must not be waited for or killed again.
  if (status_) return *status_;
  // Must come before the wait: a child that reads to the end of its input would otherwise never
  // finish.
  input_.Reset();
  // The child is not yet reaped, so the pid is still its own even if it has just ended.
  if (limit && !WaitForEnd(pid_, *limit)) ::kill(pid_, SIGKILL);
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  status_ = status;
  return status;
}

}  // namespace tb
