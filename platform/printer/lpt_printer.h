#pragma once
// LPT1 on Linux: the printer that TB_LPT1 names.
//   a device (/dev/usb/lp0, /dev/lp0, /dev/parport0): opened write-only for each channel;
//   "|command": each channel is piped to /bin/sh -c command, and Close waits for it;
//   "pdf:DIR", "cups:QUEUE": a printer of pages (platform/printer/page_delivery.h);
//   a FIFO: written as the program that reads it takes the bytes; when it takes none (or
//   none reads it) for the write limit, 30 s, that is a device fault (25), never a hang;
//   anything else: a plain file that each channel appends to (never through a link).
// Bytes pass unchanged (no line-end translation). Failures raise the printer's PC errors:
// out of paper 27, device fault 25, an unreachable printer 68. Every job is reported to the
// print-job listener, whatever the form of TB_LPT1.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/printer/page_delivery.h"
#include "platform/printer/printer.h"

namespace tb {

// What became of one print job: a channel from its opening to its closing.
struct PrintJobReport {
  std::size_t bytes = 0;      // handed to the printer
  std::string destination;    // the printer as TB_LPT1 names it
  std::string failure;        // empty when the job was printed; else the printer's last word
  std::vector<std::string> messages;  // what the printer said (a print command's stderr)
};

// Where every LptPrinter reports its jobs (the station log); none at first. A job that
// printed nothing and said nothing is not reported.
using PrintJobListener = std::function<void(const PrintJobReport&)>;
void SetPrintJobListener(PrintJobListener listener);

// How long a FIFO may take nothing before the write is a device fault.
inline constexpr std::chrono::milliseconds kFifoWriteLimit{30000};

class LptPrinter : public Printer {
 public:
  // The printer that `target` names (TB_LPT1), with `fallbackStatus` (TB_LPT1_STATUS) where
  // no status can be read; a printer of pages finds tbprint on `searchPath` (PATH).
  LptPrinter(std::string target, std::uint8_t fallbackStatus, std::string searchPath,
             std::chrono::milliseconds fifoLimit = kFifoWriteLimit);

  // Channels must be closed or destroyed before the printer.
  std::unique_ptr<PrinterChannel> Open() override;
  // A device's status register byte (255, as from a port without a printer, when the device
  // cannot be opened); the fallback status for a file, a command or a device without one.
  std::uint8_t Status() override;
  // The device's error or the bits of its status that are not ready, a printer of pages'
  // reason, or the fallback status that a file or a command reads.
  std::string StatusReason() const override { return reason_; }

  // For a printer of pages, what became of its last job; none for the other forms.
  const PrintJobOutcome* LastPageJob() const { return pages_ ? &pages_->LastJob() : nullptr; }

 private:
  std::string target_;
  std::uint8_t fallbackStatus_;
  std::chrono::milliseconds fifoLimit_;
  // The descriptor of an open device channel: lp and usblp devices open only once, so the
  // status is read through it meanwhile.
  int openDeviceFd_ = -1;
  std::unique_ptr<PageDelivery> pages_;
  std::string reason_;

  StatusReading ReadStatus();
  std::string PortStatusReason(std::uint8_t status) const;
};

}  // namespace tb
