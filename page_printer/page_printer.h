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

#include "pages/drawing.h"
#include "pages/pages.h"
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
  // Why the last status read was not ready; empty when it was.
  virtual std::string StatusReason() const = 0;
  // Hands the job over and says where it went (a file, a queue's job number). Raises the
  // printer's PC error.
  virtual std::string Deliver(const PrintJob& job) = 0;
};

class PagePrinter;

// One print job drawn as its bytes come: its pages go into the PDF one by one (the blank
// sheets before the first page with something on it wait as a count), and the document is
// delivered when the job ends. Raises 25 (device fault) for a job that cannot be drawn.
class PageJob {
 public:
  explicit PageJob(PagePrinter& printer);
  void Feed(std::string_view bytes);
  // Delivers the document; nothing when nothing was struck, or after a failure.
  void End();

 private:
  void Take(const pages::Page& page);
  template <typename Step>
  void Recorded(Step step);

  PagePrinter& printer_;
  pages::PageCutter cutter_;
  std::unique_ptr<pages::PdfDrawing> drawing_;
  PrintJob job_;
  int blanksBefore_ = 0;
  bool failed_ = false;
};

class PagePrinter : public Printer {
 public:
  PagePrinter(std::unique_ptr<PageDestination> destination, std::string program);

  // Channels must be closed or destroyed before the printer. A channel destroyed unclosed
  // (a task abandoned by an error) still delivers what was written, as paper would keep it.
  std::unique_ptr<PrinterChannel> Open() override;
  std::uint8_t Status() override;
  std::string StatusReason() const override { return destination_->StatusReason(); }
  const PrintJobOutcome& LastJob() const { return lastJob_; }

  // Draws the job and delivers it, as a PageJob.
  void Print(std::string_view bytes);

 private:
  friend class PageJob;
  std::unique_ptr<PageDestination> destination_;
  std::string program_;
  PrintJobOutcome lastJob_;
};

// The page printer for a TB_LPT1 form that IsPagePrinterTarget takes, printing for `program`.
std::unique_ptr<PagePrinter> MakePagePrinter(std::string_view target, const std::string& program);

}  // namespace tb
