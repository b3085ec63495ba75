#include "page_printer/page_printer.h"

#include "page_printer/cups_queue.h"
#include "page_printer/pdf_folder.h"
#include "pages/drawing.h"
#include "pages/pages.h"
#include "pages/render_error.h"
#include "pages/text.h"
#include "platform/core/cp437.h"
#include "platform/core/error.h"
#include "platform/printer/job_channel.h"

namespace tb {

namespace {

constexpr std::string_view kPdfForm = "pdf:";
constexpr std::string_view kCupsForm = "cups:";

// Collects the job; the printer gets it whole when the channel closes.
class PageChannel : public JobChannel {
 public:
  explicit PageChannel(PagePrinter& printer) : printer_(printer) {}
  ~PageChannel() override { CloseUnclosed(); }

 private:
  void Take(std::string_view bytes) override { bytes_ += bytes; }
  void HandOver() override { printer_.Print(bytes_); }

  PagePrinter& printer_;
  std::string bytes_;
};

}  // namespace

PagePrinter::PagePrinter(std::unique_ptr<PageDestination> destination, std::string program)
    : destination_(std::move(destination)), program_(std::move(program)) {}

std::unique_ptr<PrinterChannel> PagePrinter::Open() { return std::make_unique<PageChannel>(*this); }

std::uint8_t PagePrinter::Status() { return destination_->Status(); }

void PagePrinter::Print(std::string_view bytes) {
  lastJob_ = {program_, bytes.size(), {}, {}};
  try {
    const std::vector<pages::Page> pages = pages::CutIntoPages(bytes);
    if (pages::NothingStruck(pages)) return;
    PrintJob job;
    job.program = program_;
    const std::string firstLine = pages::FirstLine(pages, Cp437Glyph);
    job.title = firstLine.empty() ? program_ : program_ + ": " + firstLine;
    try {
      job.pdf = pages::DrawPdf(pages, pages::SystemPaper(), Cp437Glyph, {job.title, program_});
    } catch (const pages::RenderError& e) {
      throw Error(err::DeviceFault, e.what());
    }
    lastJob_.destination = destination_->Deliver(job);
  } catch (const Error& e) {
    lastJob_.failure = e.what();
    throw;
  }
}

std::unique_ptr<PagePrinter> MakePagePrinter(std::string_view target, const std::string& program) {
  std::unique_ptr<PageDestination> destination;
  if (target.starts_with(kPdfForm)) {
    destination = std::make_unique<PdfFolder>(std::string(target.substr(kPdfForm.size())));
  } else {
    destination = std::make_unique<CupsQueue>(std::string(target.substr(kCupsForm.size())));
  }
  return std::make_unique<PagePrinter>(std::move(destination), program);
}

}  // namespace tb
