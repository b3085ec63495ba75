#pragma once
// TB_LPT1 "pdf:DIR" and "cups:QUEUE" as a printing program sees them. Each print job, what
// the program writes from opening LPT1 to closing it, is piped to `tbprint --deliver PROGRAM
// TARGET`, which draws its pages and hands the PDF to its folder or queue; a cups: queue's
// status is read by `tbprint --status TARGET`. So only tbprint links the page renderer and
// libcups, and a program loads them only when it prints on such a printer. tbprint is found
// as scripts find their programs: beside the running program's binary, then on the search
// path (PATH) the printer is given.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/printer/printer.h"

namespace tb {

// True for the TB_LPT1 forms of a printer of pages: "pdf:DIR", "cups:QUEUE", "cups:".
bool IsPagePrinterTarget(std::string_view target);

// A status byte read, and why it is not ready when it is not.
struct StatusReading {
  std::uint8_t status;
  std::string reason;
};

// A pdf:DIR folder reads ready (223) while it is a directory the program may write in, 255
// otherwise ("pdf:DIR does not exist").
StatusReading PdfFolderStatus(const std::string& dir);

// What became of the last job closed, for whoever keeps a record of printing.
struct PrintJobOutcome {
  std::string program;
  std::size_t bytes = 0;
  std::string destination;  // where it went; empty when nothing was delivered
  std::string failure;      // why it failed; empty when it did not
};

// How long tbprint may take to tell a queue's status (it gives up on a scheduler that does
// not answer sooner) before the queue reads as no printer answering (255).
inline constexpr std::chrono::milliseconds kPageStatusLimit{10000};

class PageDelivery : public Printer {
 public:
  // The printer of pages `target` names, printing for `program` (whose name the jobs take),
  // tbprint found on `searchPath`.
  PageDelivery(std::string target, std::string program, std::string searchPath,
               std::chrono::milliseconds statusLimit = kPageStatusLimit);

  // Channels must be closed or destroyed before the printer. A channel destroyed unclosed
  // (a task abandoned by an error) still delivers what was written, as paper would keep it.
  // Closing raises the error tbprint ended with (25 a job that could not be drawn or was
  // refused, 27 a full disk, 68 a folder gone), with its text.
  std::unique_ptr<PrinterChannel> Open() override;
  // pdf: as PdfFolderStatus; cups: the queue's state as the status byte, 255 when tbprint
  // cannot tell it within the status limit.
  std::uint8_t Status() override;
  // pdf: the folder's trouble; cups: what tbprint said of the queue (its state and reasons,
  // a scheduler that did not answer), or why tbprint could not tell.
  std::string StatusReason() const override { return reason_; }
  const PrintJobOutcome& LastJob() const { return lastJob_; }

 private:
  friend class DeliveryChannel;
  StatusReading QueueStatus() const;
  std::string target_;
  std::string program_;
  std::string searchPath_;
  std::chrono::milliseconds statusLimit_;
  PrintJobOutcome lastJob_;
  std::string reason_;
};

}  // namespace tb
