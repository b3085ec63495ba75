#pragma once
// A printer of pages (TB_LPT1 "pdf:DIR", "cups:QUEUE"): each print job, what a program writes
// from opening LPT1 to closing it, is cut into pages as a text printer on continuous forms
// would print it, drawn into one PDF on the system's paper and handed to its destination. A job
// with nothing printed on it (tbutil's closing form feed) makes no document: there is no page
// in a printer to push out. This is the work of `tbprint --deliver`; a printing program
// reaches it through platform/printer/page_delivery.h.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/printer/page_delivery.h"
#include "platform/printer/printer.h"

namespace tb {

struct PrintJob {
  std::string program;  // the name the printing program was started by
  std::string title;    // the program and the first line it printed
  std::string pdf;
};

// Where a page printer's jobs go.
class PageDestination {
 public:
  virtual ~PageDestination() = default;
  // The parallel port status byte the destination reads as (223 ready).
  virtual std::uint8_t Status() = 0;
  // Hands the job over and says where it went (a file, a queue's job number). Raises the
  // printer's PC error.
  virtual std::string Deliver(const PrintJob& job) = 0;
};

class PagePrinter : public Printer {
 public:
  PagePrinter(std::unique_ptr<PageDestination> destination, std::string program);

  // Channels must be closed or destroyed before the printer. A channel destroyed unclosed
  // (a task abandoned by an error) still delivers what was written, as paper would keep it.
  std::unique_ptr<PrinterChannel> Open() override;
  std::uint8_t Status() override;
  const PrintJobOutcome& LastJob() const { return lastJob_; }

  // Draws the job and delivers it; raises 25 (device fault) when it cannot be drawn.
  void Print(std::string_view bytes);

 private:
  std::unique_ptr<PageDestination> destination_;
  std::string program_;
  PrintJobOutcome lastJob_;
};

// The page printer for a TB_LPT1 form that IsPagePrinterTarget takes, printing for `program`.
std::unique_ptr<PagePrinter> MakePagePrinter(std::string_view target, const std::string& program);

}  // namespace tb
