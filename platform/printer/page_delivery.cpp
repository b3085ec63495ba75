#include "platform/printer/page_delivery.h"

#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <optional>

#include "platform/core/error.h"
#include "platform/files/folder.h"
#include "platform/printer/job_channel.h"
#include "platform/printer/printer_process.h"
#include "platform/process/process_interpreter.h"

namespace tb {

namespace {

constexpr std::string_view kPdfForm = "pdf:";
constexpr std::string_view kCupsForm = "cups:";
constexpr std::string_view kDeliveryProgram = "tbprint";
constexpr std::uint8_t kNoPrinter = 0xFF;  // as a port with nothing attached
// tbprint takes the whole job before it draws it: one that takes nothing for this long has
// hung.
constexpr std::chrono::milliseconds kInputStallLimit{30000};

std::filesystem::path DeliveryProgram(std::string_view searchPath) {
  std::optional<std::filesystem::path> program = FindProgram(kDeliveryProgram, searchPath);
  if (!program) {
    throw Error(err::DeviceFault, "tbprint, which draws and delivers the pages, is neither beside " +
                                      ProgramDirectory().string() + " nor on PATH");
  }
  return *program;
}

// What tbprint said on its standard output: where the job went, or why it failed.
std::string Said(const PrinterProcess& process) {
  std::string text = process.OutputText();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// tbprint ends with the PC error number of a failed job; anything else is a device fault.
[[noreturn]] void RaiseDeliveryFailure(int status, const std::string& said, const std::string& what) {
  if (WIFEXITED(status)) {
    const int number = WEXITSTATUS(status);
    if (number != 0 && ErrorName(number) != ErrorName(0)) {
      if (number == err::PathFileAccessError) throw FileRefused(said);
      throw Error(number, said);
    }
    throw Error(err::DeviceFault, what + " ended with status " + std::to_string(number));
  }
  throw Error(err::DeviceFault, what + " ended by signal " + std::to_string(WTERMSIG(status)));
}

}  // namespace

// The job piped to tbprint, started by the first byte written: a channel opened and closed
// without printing (PICKPRT's help screen) starts nothing and makes no document.
class DeliveryChannel : public JobChannel {
 public:
  explicit DeliveryChannel(PageDelivery& printer)
      : printer_(printer), what_("tbprint (" + printer.target_ + ")") {}
  ~DeliveryChannel() override { CloseUnclosed(); }
  std::vector<std::string> Messages() const override {
    return process_ ? process_->Messages() : std::vector<std::string>{};
  }

 private:
  void Take(std::string_view bytes) override {
    if (bytes.empty()) return;
    try {
      if (!process_) {
        process_.emplace(DeliveryProgram(printer_.searchPath_),
                         std::vector<std::string>{"--deliver", printer_.program_, printer_.target_},
                         what_, PrinterProcess::Output::Keep, kInputStallLimit);
      }
      process_->Write(bytes);
    } catch (const Error& e) {
      writeFailure_ = e.what();
      throw;
    }
    bytes_ += bytes.size();
  }
  void HandOver() override {
    PrintJobOutcome& job = printer_.lastJob_;
    job = {printer_.program_, bytes_, {}, writeFailure_};
    if (!process_) return;
    const int status = process_->Finish();
    const std::string said = Said(*process_);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
      job.destination = said;
      return;
    }
    try {
      RaiseDeliveryFailure(status, said, what_);
    } catch (const Error& e) {
      job.failure = e.what();
      throw;
    }
  }

  PageDelivery& printer_;
  std::string what_;
  std::optional<PrinterProcess> process_;
  std::size_t bytes_ = 0;
  std::string writeFailure_;
};

bool IsPagePrinterTarget(std::string_view target) {
  return target.starts_with(kPdfForm) || target.starts_with(kCupsForm);
}

StatusReading PdfFolderStatus(const std::string& dir) {
  const std::string folder = dir.empty() ? "." : dir;
  const std::string trouble = FolderUnwritableReason(folder);
  if (trouble.empty()) return {kPrinterReady, {}};
  return {kNoPrinter, "pdf:" + dir + " " + trouble};
}

PageDelivery::PageDelivery(std::string target, std::string program, std::string searchPath,
                           std::chrono::milliseconds statusLimit)
    : target_(std::move(target)),
      program_(std::move(program)),
      searchPath_(std::move(searchPath)),
      statusLimit_(statusLimit) {}

std::unique_ptr<PrinterChannel> PageDelivery::Open() { return std::make_unique<DeliveryChannel>(*this); }

std::uint8_t PageDelivery::Status() {
  StatusReading read = target_.starts_with(kPdfForm) ? PdfFolderStatus(target_.substr(kPdfForm.size()))
                                                     : QueueStatus();
  reason_ = read.status == kPrinterReady ? std::string() : std::move(read.reason);
  return read.status;
}

// tbprint --status says the byte on its standard output and why it is not ready on its
// standard error.
StatusReading PageDelivery::QueueStatus() const {
  const std::string what = "tbprint --status " + target_;
  try {
    PrinterProcess run(DeliveryProgram(searchPath_), {"--status", target_}, what,
                       PrinterProcess::Output::Keep);
    const int status = run.Finish(statusLimit_);
    const std::vector<std::string> said = run.Messages();
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
      return {kNoPrinter, what + " gave no answer within " +
                              std::to_string(statusLimit_.count() / 1000) + " s"};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      return {kNoPrinter, said.empty() ? what + " failed" : said.back()};
    }
    const std::string byte = Said(run);
    unsigned value = 0;
    auto [end, problem] = std::from_chars(byte.data(), byte.data() + byte.size(), value);
    if (problem != std::errc() || end != byte.data() + byte.size() || value > 255) {
      return {kNoPrinter, what + " said \"" + byte + "\""};
    }
    return {static_cast<std::uint8_t>(value), said.empty() ? std::string() : said.back()};
  } catch (const Error& e) {
    return {kNoPrinter, e.what()};  // no tbprint to ask: nothing answers
  }
}

}  // namespace tb
