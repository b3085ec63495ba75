#include "platform/lpt_printer.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <linux/ppdev.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string_view>

#include "platform/error.h"
#include "platform/settings.h"

extern char** environ;

namespace tb {

namespace {

constexpr unsigned kParportMajor = 99;  // ppdev: /dev/parportN
constexpr unsigned kUsbMajor = 180;     // usblp: /dev/usb/lpN

enum class Kind { LpDevice, UsbDevice, ParportDevice, Fifo, File, Command };

// How often a FIFO without a reader is tried again while the write limit runs.
constexpr int kFifoRetryMs = 50;

Kind KindOf(const std::string& target) {
  if (target.starts_with('|')) return Kind::Command;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISFIFO(st.st_mode)) return Kind::Fifo;
    if (!S_ISCHR(st.st_mode)) return Kind::File;
    if (major(st.st_rdev) == kParportMajor) return Kind::ParportDevice;
    if (major(st.st_rdev) == kUsbMajor) return Kind::UsbDevice;
    return Kind::LpDevice;
  }
  return target.starts_with("/dev/") ? Kind::LpDevice : Kind::File;
}

[[noreturn]] void RaiseOpenError(int e, const std::string& what) {
  // A printer that is not there at all is one that does not respond.
  if (e == ENOENT || e == ENOTDIR || e == ENXIO || e == ENODEV) {
    throw Error(err::DeviceUnavailable, what);
  }
  RaiseErrno(e, Device::Printer, what);
}

[[noreturn]] void RaiseStalled(const std::string& what, std::chrono::milliseconds limit) {
  throw Error(err::DeviceFault, what + ": nothing taken for " +
                                    std::to_string(limit.count() / 1000) + " s");
}

// Waits until the descriptor takes bytes again; false when `limit` passes first.
bool WaitForRoom(int fd, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd room{fd, POLLOUT, 0};
    int ready = ::poll(&room, 1, static_cast<int>(left.count()));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return true;  // the write then says what is wrong
  }
}

// SIGPIPE is held back meanwhile, so that a print command that has ended makes the write fail
// (EPIPE, a device fault) instead of killing the program. On a non-blocking descriptor (a
// FIFO) a write that can take nothing for `stallLimit` is a device fault.
void WriteFully(int fd, std::string_view bytes, const std::string& what,
                std::chrono::milliseconds stallLimit = {}) {
  sigset_t pipeOnly;
  sigset_t previous;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeOnly, &previous);
  sigset_t pendingBefore;
  sigpending(&pendingBefore);
  const bool wasPending = sigismember(&pendingBefore, SIGPIPE);
  int failure = 0;
  bool stalled = false;
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      const bool limited = errno == EAGAIN && stallLimit.count() > 0;
      if (limited && WaitForRoom(fd, stallLimit)) continue;
      stalled = limited;
      failure = errno;
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (failure == EPIPE && !wasPending) {
    timespec now{0, 0};
    sigtimedwait(&pipeOnly, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  if (stalled) RaiseStalled(what, stallLimit);
  if (failure) RaiseErrno(failure, Device::Printer, what);
}

// A FIFO named by TB_LPT1 on purpose: opened without blocking, waiting at most `limit` for
// its reader.
int OpenFifo(const std::string& target, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) return fd;
    if (errno != ENXIO && errno != EINTR) RaiseOpenError(errno, target);
    if (std::chrono::steady_clock::now() >= end) RaiseStalled(target, limit);
    ::poll(nullptr, 0, kFifoRetryMs);
  }
}

[[noreturn]] void RaiseClosed(const std::string& what) {
  throw Error(err::BadFileNameOrNumber, what + " is closed");
}

// A device or a file.
class FdChannel : public PrinterChannel {
 public:
  FdChannel(int fd, std::string what, bool parport, int* openDeviceFd,
            std::chrono::milliseconds stallLimit = {})
      : fd_(fd),
        what_(std::move(what)),
        parport_(parport),
        openDeviceFd_(openDeviceFd),
        stallLimit_(stallLimit) {
    if (openDeviceFd_) *openDeviceFd_ = fd_;
  }
  ~FdChannel() override {
    if (fd_ >= 0) ::close(Release());
  }
  void Write(std::string_view bytes) override {
    if (fd_ < 0) RaiseClosed(what_);
    WriteFully(fd_, bytes, what_, stallLimit_);
  }
  void Close() override {
    if (fd_ < 0) return;
    if (::close(Release()) != 0 && errno != EINTR) RaiseErrno(errno, Device::Printer, what_);
  }

 private:
  int Release() {
    if (parport_) ::ioctl(fd_, PPRELEASE);
    if (openDeviceFd_) *openDeviceFd_ = -1;
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

  int fd_;
  std::string what_;
  bool parport_;
  int* openDeviceFd_;
  std::chrono::milliseconds stallLimit_;
};

// What a print command writes to its standard error, kept in memory (never blocking the
// command, never reaching the program's screen) and read back as lines once it has ended.
class CommandDiagnostics {
 public:
  CommandDiagnostics() : fd_(::memfd_create("printer-messages", MFD_CLOEXEC)) {}
  ~CommandDiagnostics() {
    if (fd_ >= 0) ::close(fd_);
  }
  CommandDiagnostics(const CommandDiagnostics&) = delete;
  CommandDiagnostics& operator=(const CommandDiagnostics&) = delete;

  // The command's standard error: here, or nowhere when memory for it could not be had.
  void AddTo(posix_spawn_file_actions_t& actions) const {
    if (fd_ >= 0) {
      posix_spawn_file_actions_adddup2(&actions, fd_, STDERR_FILENO);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
  }

  // The lines written so far (the last 64 KiB of them), without empty ones.
  std::vector<std::string> Lines() const {
    constexpr off_t kKept = 64 * 1024;
    std::vector<std::string> lines;
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return lines;
    off_t from = st.st_size > kKept ? st.st_size - kKept : 0;
    std::string text(static_cast<std::size_t>(st.st_size - from), '\0');
    ssize_t n = ::pread(fd_, text.data(), text.size(), from);
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    std::size_t start = 0;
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

 private:
  int fd_;
};

// The standard input of /bin/sh -c command, started by the first byte written: a channel
// that is opened and closed without printing (PICKPRT's help screen) makes no empty job. The
// command's own output (a print queue's "request id is ...") is discarded and its standard
// error kept for the job's report, so that neither lands on the program's screen.
class CommandChannel : public PrinterChannel {
 public:
  explicit CommandChannel(const std::string& command) : command_(command), what_("|" + command) {}
  ~CommandChannel() override {
    if (fd_ >= 0) {
      ::close(fd_);
      Wait();
    }
  }
  void Write(std::string_view bytes) override {
    if (closed_) RaiseClosed(what_);
    if (bytes.empty()) return;
    if (fd_ < 0) Start();
    WriteFully(fd_, bytes, what_);
  }
  // Waits for the command: one that fails has not printed the job.
  void Close() override {
    closed_ = true;
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    int status = Wait();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      throw Error(err::DeviceFault, what_ + " failed");
    }
  }
  std::vector<std::string> Messages() const override { return diagnostics_.Lines(); }

 private:
  void Start() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) RaiseErrno(errno, Device::Printer, what_);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    diagnostics_.AddTo(actions);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int s : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::string sh = "sh", dashC = "-c", text = command_;
    char* argv[] = {sh.data(), dashC.data(), text.data(), nullptr};
    int rc = posix_spawn(&pid_, "/bin/sh", &actions, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (rc != 0) {
      ::close(fds[1]);
      RaiseOpenError(rc, what_);
    }
    fd_ = fds[1];
  }
  int Wait() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
  }

  std::string command_;
  std::string what_;
  CommandDiagnostics diagnostics_;
  pid_t pid_ = -1;
  int fd_ = -1;
  bool closed_ = false;
};

PrintJobListener& Listener() {
  static PrintJobListener listener;
  return listener;
}

// Any channel, as the listener hears of it: the bytes it took, and how it ended.
class ReportedJob : public PrinterChannel {
 public:
  ReportedJob(std::unique_ptr<PrinterChannel> channel, std::string destination,
              std::function<std::string()> deliveredTo = {})
      : channel_(std::move(channel)),
        destination_(std::move(destination)),
        deliveredTo_(std::move(deliveredTo)) {}
  // A job abandoned half way (an error elsewhere) is closed here, and said to be unfinished.
  ~ReportedJob() override {
    if (closed_) return;
    if (failure_.empty() && bytes_ > 0) failure_ = "ended unfinished";
    try {
      Close();
    } catch (...) {
    }
  }
  void Write(std::string_view bytes) override {
    try {
      channel_->Write(bytes);
    } catch (const std::exception& e) {
      failure_ = e.what();
      throw;
    }
    bytes_ += bytes.size();
  }
  void Close() override {
    if (closed_) return;
    closed_ = true;
    try {
      channel_->Close();
    } catch (const std::exception& e) {
      if (failure_.empty()) failure_ = e.what();
      Report();
      throw;
    }
    Report();
  }
  std::vector<std::string> Messages() const override { return channel_->Messages(); }

 private:
  void Report() {
    PrintJobReport report{bytes_, destination_, failure_, channel_->Messages()};
    if (std::string delivered = deliveredTo_ ? deliveredTo_() : ""; !delivered.empty()) {
      report.destination += " (" + delivered + ")";
    }
    // The printer's own last word says best why a job failed.
    if (!report.failure.empty() && !report.messages.empty()) {
      report.failure = report.messages.back();
    }
    bool nothing = report.bytes == 0 && report.failure.empty() && report.messages.empty();
    if (Listener() && !nothing) Listener()(report);
  }

  std::unique_ptr<PrinterChannel> channel_;
  std::string destination_;
  std::function<std::string()> deliveredTo_;
  std::size_t bytes_ = 0;
  std::string failure_;
  bool closed_ = false;
};

std::unique_ptr<PrinterChannel> OpenChannel(const std::string& target, int* openDeviceFd,
                                            std::chrono::milliseconds fifoLimit) {
  const Kind kind = KindOf(target);
  if (kind == Kind::Command) return std::make_unique<CommandChannel>(target.substr(1));
  if (kind == Kind::Fifo) {
    return std::make_unique<FdChannel>(OpenFifo(target, fifoLimit), target, false, nullptr, fifoLimit);
  }
  const bool isFile = kind == Kind::File;
  // A print file is never written through a link: a device is named as itself.
  int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | (isFile ? O_CREAT | O_APPEND | O_NOFOLLOW : 0);
  int fd = ::open(target.c_str(), flags, 0644);
  if (fd < 0 && isFile && errno == ELOOP) {
    throw FileRefused(target + " is a symbolic link, not a regular file: not written");
  }
  if (fd < 0) RaiseOpenError(errno, target);
  const bool parport = kind == Kind::ParportDevice;
  if (parport && ::ioctl(fd, PPCLAIM) != 0) {
    int e = errno;
    ::close(fd);
    RaiseOpenError(e, target);
  }
  return std::make_unique<FdChannel>(fd, target, parport, isFile ? nullptr : openDeviceFd);
}

// A USB printer reports the IEEE 1284 status bits (3 no error, 4 selected, 5 paper out) and
// nothing else; the rest of the PC's register reads as a ready port's (not busy, no
// acknowledge, low bits set), so a ready USB printer reads 223 too.
std::uint8_t PortStatusOfUsb(int usbStatus) {
  return static_cast<std::uint8_t>(0xC7 | (usbStatus & 0x38));
}

}  // namespace

LptPrinter::LptPrinter() : LptPrinter(settings::Lpt1(), settings::Lpt1Status()) {}

LptPrinter::LptPrinter(std::string target, std::uint8_t fallbackStatus,
                       std::chrono::milliseconds fifoLimit)
    : target_(std::move(target)), fallbackStatus_(fallbackStatus), fifoLimit_(fifoLimit) {
  if (IsPagePrinterTarget(target_)) pages_ = MakePagePrinter(target_);
}

void SetPrintJobListener(PrintJobListener listener) { Listener() = std::move(listener); }

std::unique_ptr<PrinterChannel> LptPrinter::Open() {
  try {
    if (!pages_) return std::make_unique<ReportedJob>(OpenChannel(target_, &openDeviceFd_, fifoLimit_), target_);
    // A printer of pages also says where the job's document went (a file, a queue's job).
    return std::make_unique<ReportedJob>(pages_->Open(), target_,
                                         [this] { return pages_->LastJob().destination; });
  } catch (const std::exception& e) {
    // A printer that cannot be reached at all is a failed job too.
    if (Listener()) Listener()(PrintJobReport{0, target_, e.what(), {}});
    throw;
  }
}

std::uint8_t LptPrinter::Status() {
  if (pages_) return pages_->Status();
  const Kind kind = KindOf(target_);
  if (kind == Kind::File || kind == Kind::Fifo || kind == Kind::Command) return fallbackStatus_;
  int fd = openDeviceFd_;
  const bool own = fd < 0;
  if (own) {
    fd = ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0xFF;
  }
  std::uint8_t status = fallbackStatus_;
  if (kind == Kind::ParportDevice) {
    unsigned char reg = 0;
    bool claimed = !own || ::ioctl(fd, PPCLAIM) == 0;
    if (claimed && ::ioctl(fd, PPRSTATUS, &reg) == 0) status = reg;
    if (own && claimed) ::ioctl(fd, PPRELEASE);
  } else {
    int reg = 0;
    if (::ioctl(fd, LPGETSTATUS, &reg) == 0) {
      status = kind == Kind::UsbDevice ? PortStatusOfUsb(reg) : static_cast<std::uint8_t>(reg);
    }
  }
  if (own) ::close(fd);
  return status;
}

}  // namespace tb
