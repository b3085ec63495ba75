#include "platform/printer/lpt_printer.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <linux/ppdev.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <chrono>
#include <optional>
#include <string_view>

#include "platform/core/error.h"
#include "platform/core/unique_fd.h"
#include "platform/printer/printer_process.h"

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

// A FIFO named by TB_LPT1 on purpose: opened without blocking, waiting at most `limit` for
// its reader.
UniqueFd OpenFifo(const std::string& target, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    UniqueFd fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.IsOpen()) return fd;
    if (errno != ENXIO && errno != EINTR) RaisePrinterOpenError(errno, target);
    if (std::chrono::steady_clock::now() >= end) RaisePrinterStalled(target, limit);
    ::poll(nullptr, 0, kFifoRetryMs);
  }
}

[[noreturn]] void RaiseClosed(const std::string& what) {
  throw Error(err::BadFileNameOrNumber, what + " is closed");
}

// A device or a file.
class FdChannel : public PrinterChannel {
 public:
  FdChannel(UniqueFd fd, std::string what, bool parport, int* openDeviceFd,
            std::chrono::milliseconds stallLimit = {})
      : fd_(std::move(fd)),
        what_(std::move(what)),
        parport_(parport),
        openDeviceFd_(openDeviceFd),
        stallLimit_(stallLimit) {
    if (openDeviceFd_) *openDeviceFd_ = fd_.Get();
  }
  ~FdChannel() override { LetGo(); }
  void Write(std::string_view bytes) override {
    if (!fd_.IsOpen()) RaiseClosed(what_);
    WriteToPrinter(fd_.Get(), bytes, what_, stallLimit_);
  }
  void Close() override {
    LetGo();
    if (int e = fd_.Close(); e != 0 && e != EINTR) RaiseErrno(e, Device::Printer, what_);
  }

 private:
  // Gives the port back and stops lending the descriptor to the status reads.
  void LetGo() {
    if (!fd_.IsOpen()) return;
    if (parport_) ::ioctl(fd_.Get(), PPRELEASE);
    if (openDeviceFd_) *openDeviceFd_ = -1;
  }

  UniqueFd fd_;
  std::string what_;
  bool parport_;
  int* openDeviceFd_;
  std::chrono::milliseconds stallLimit_;
};

// The standard input of /bin/sh -c command, started by the first byte written: a channel
// that is opened and closed without printing (PICKPRT's help screen) makes no empty job. The
// command's own output (a print queue's "request id is ...") is discarded and its standard
// error kept for the job's report, so that neither lands on the program's screen.
class CommandChannel : public PrinterChannel {
 public:
  explicit CommandChannel(const std::string& command) : command_(command), what_("|" + command) {}
  void Write(std::string_view bytes) override {
    if (closed_) RaiseClosed(what_);
    if (bytes.empty()) return;
    if (!process_) {
      process_.emplace("/bin/sh", std::vector<std::string>{"-c", command_}, what_,
                       PrinterProcess::Output::Discard);
    }
    process_->Write(bytes);
  }
  // Waits for the command: one that fails has not printed the job.
  void Close() override {
    closed_ = true;
    if (!process_) return;
    int status = process_->Finish();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      throw Error(err::DeviceFault, what_ + " failed");
    }
  }
  std::vector<std::string> Messages() const override {
    return process_ ? process_->Messages() : std::vector<std::string>{};
  }

 private:
  std::string command_;
  std::string what_;
  std::optional<PrinterProcess> process_;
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
    return std::make_unique<FdChannel>(OpenFifo(target, fifoLimit), target, false, nullptr,
                                       fifoLimit);
  }
  const bool isFile = kind == Kind::File;
  // A print file is never written through a link: a device is named as itself.
  int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | (isFile ? O_CREAT | O_APPEND | O_NOFOLLOW : 0);
  UniqueFd fd(::open(target.c_str(), flags, 0644));
  if (!fd.IsOpen() && isFile && errno == ELOOP) {
    throw FileRefused(target + " is a symbolic link, not a regular file: not written");
  }
  if (!fd.IsOpen()) RaisePrinterOpenError(errno, target);
  const bool parport = kind == Kind::ParportDevice;
  if (parport && ::ioctl(fd.Get(), PPCLAIM) != 0) RaisePrinterOpenError(errno, target);
  return std::make_unique<FdChannel>(std::move(fd), target, parport,
                                     isFile ? nullptr : openDeviceFd);
}

// A USB printer reports the IEEE 1284 status bits (3 no error, 4 selected, 5 paper out) and
// nothing else; the rest of the PC's register reads as a ready port's (not busy, no
// acknowledge, low bits set), so a ready USB printer reads 223 too.
std::uint8_t PortStatusOfUsb(int usbStatus) {
  return static_cast<std::uint8_t>(0xC7 | (usbStatus & 0x38));
}

}  // namespace

LptPrinter::LptPrinter(std::string target, std::uint8_t fallbackStatus, std::string searchPath,
                       std::chrono::milliseconds fifoLimit)
    : target_(std::move(target)), fallbackStatus_(fallbackStatus), fifoLimit_(fifoLimit) {
  if (IsPagePrinterTarget(target_)) {
    pages_ = std::make_unique<PageDelivery>(target_, program_invocation_short_name,
                                            std::move(searchPath));
  }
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
  StatusReading read = ReadStatus();
  reason_ = read.status == kPrinterReady ? std::string() : std::move(read.reason);
  return read.status;
}

StatusReading LptPrinter::ReadStatus() {
  if (pages_) {
    const std::uint8_t status = pages_->Status();
    return {status, pages_->StatusReason()};
  }
  const Kind kind = KindOf(target_);
  const StatusReading fallback{fallbackStatus_, target_ + " has no status of its own: TB_LPT1_STATUS gives " +
                                                    std::to_string(fallbackStatus_)};
  if (kind == Kind::File || kind == Kind::Fifo || kind == Kind::Command) return fallback;
  // An open channel's descriptor is lent to the status reads; else one of their own.
  const bool own = openDeviceFd_ < 0;
  UniqueFd ownFd(own ? ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC) : -1);
  if (own && !ownFd.IsOpen()) return {0xFF, target_ + ": " + std::strerror(errno)};
  const int fd = own ? ownFd.Get() : openDeviceFd_;
  if (kind == Kind::ParportDevice) {
    unsigned char reg = 0;
    bool claimed = !own || ::ioctl(fd, PPCLAIM) == 0;
    const bool read = claimed && ::ioctl(fd, PPRSTATUS, &reg) == 0;
    const int e = errno;
    if (own && claimed) ::ioctl(fd, PPRELEASE);
    if (!read) return {fallback.status, target_ + ": " + std::strerror(e) + "; TB_LPT1_STATUS gives " + std::to_string(fallbackStatus_)};
    return {reg, PortStatusReason(reg)};
  }
  int reg = 0;
  if (::ioctl(fd, LPGETSTATUS, &reg) != 0) {
    return {fallback.status, target_ + ": " + std::strerror(errno) + "; TB_LPT1_STATUS gives " + std::to_string(fallbackStatus_)};
  }
  const std::uint8_t status = kind == Kind::UsbDevice ? PortStatusOfUsb(reg) : static_cast<std::uint8_t>(reg);
  return {status, PortStatusReason(status)};
}

std::string LptPrinter::PortStatusReason(std::uint8_t status) const {
  struct Bit {
    std::uint8_t mask;
    bool readyWhenSet;
    const char* trouble;
  };
  static constexpr Bit kBits[] = {{0x80, true, "busy"},
                                  {0x20, false, "paper out"},
                                  {0x10, true, "not selected (offline)"},
                                  {0x08, true, "error"}};
  std::string words;
  for (const Bit& bit : kBits) {
    if (((status & bit.mask) != 0) != bit.readyWhenSet) words += std::string(words.empty() ? "" : ", ") + bit.trouble;
  }
  return target_ + " reports " + (words.empty() ? "status " + std::to_string(status) : words);
}

}  // namespace tb
