/*
 * Turns a print job's bytes into one PDF and gives it to the destination that the target's prefix
 * selects. Bytes pass from a channel or Print into PageJob::Feed, then the cutter, which calls
 * PageJob::Take as pages end; the PDF's bytes gather in job_.pdf until End delivers them. Jobs
 * write their outcome into the printer's one lastJob_, so the printer must outlive its jobs, and
 * starting a job clears the record of the one before.
 */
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

// Draws the job as it is written; the printer gets it when the channel closes.
class PageChannel : public JobChannel {
 public:
  explicit PageChannel(PagePrinter& printer) : job_(printer) {}
  // Done here while job_ and these overrides still exist; in the base's destructor both would be
  // gone.
  ~PageChannel() override { CloseUnclosed(); }

 private:
  void Take(std::string_view bytes) override { job_.Feed(bytes); }
  void HandOver() override { job_.End(); }

  PageJob job_;
};

}  // namespace

PageJob::PageJob(PagePrinter& printer)
    : printer_(printer), cutter_([this](const pages::Page& page) { Take(page); }) {
  printer_.lastJob_ = {printer_.program_, 0, {}, {}};
  job_.program = printer_.program_;
}

// A failure is the printer's record of the job too, and ends it.
template <typename Step>
void PageJob::Recorded(Step step) {
  // After a failure later steps do nothing, so End neither delivers nor raises again.
  if (failed_) return;
  try {
    // Drawing errors become Error inside, so the outer catch records them and a failure of Deliver
    // alike.
    try {
      step();
    } catch (const pages::RenderError& e) {
      throw Error(err::DeviceFault, e.what());
    } catch (const pages::RunawayFeed& e) {
      throw Error(err::DeviceFault, e.what());
    }
  } catch (const Error& e) {
    failed_ = true;
    drawing_.reset();
    printer_.lastJob_.failure = e.what();
    throw;
  }
}

void PageJob::Feed(std::string_view bytes) {
  Recorded([&] {
    printer_.lastJob_.bytes += bytes.size();
    cutter_.Feed(bytes);
  });
}

void PageJob::Take(const pages::Page& page) {
  if (!drawing_) {
    // Two form feeds and then "A" count two blanks, drawn as pages 1 and 2 before the A on page 3;
    // form feeds alone leave drawing_ null.
    if (page.strikes.empty()) {
      ++blanksBefore_;
      return;
    }
    const std::string firstLine = pages::FirstLine(page, Cp437Glyph);
    job_.title = firstLine.empty() ? job_.program : job_.program + ": " + firstLine;
    drawing_ = std::make_unique<pages::PdfDrawing>(
        [this](std::string_view bytes) { job_.pdf += bytes; }, pages::SystemPaper(), Cp437Glyph,
        pages::DocumentInfo{job_.title, job_.program});
    const pages::Page blank{{}, pages::Page::End::FormFeed};
    for (; blanksBefore_ > 0; --blanksBefore_) drawing_->Add(blank);
  }
  drawing_->Add(page);
}

void PageJob::End() {
  Recorded([&] {
    // May still call Take with the last page and so create drawing_; it has to run before the
    // test.
    cutter_.Finish();
    if (!drawing_) return;
    drawing_->Finish();
    drawing_.reset();
    printer_.lastJob_.destination = printer_.destination_->Deliver(job_);
  });
}

PagePrinter::PagePrinter(std::unique_ptr<PageDestination> destination, std::string program)
    : destination_(std::move(destination)), program_(std::move(program)) {}

std::unique_ptr<PrinterChannel> PagePrinter::Open() { return std::make_unique<PageChannel>(*this); }

std::uint8_t PagePrinter::Status() { return destination_->Status(); }

void PagePrinter::Print(std::string_view bytes) {
  PageJob job(*this);
  job.Feed(bytes);
  job.End();
}

std::unique_ptr<PagePrinter> MakePagePrinter(std::string_view target, const std::string& program) {
  std::unique_ptr<PageDestination> destination;
  if (target.starts_with(kPdfForm)) {
    destination = std::make_unique<PdfFolder>(std::string(target.substr(kPdfForm.size())));
  } else {
    // Whatever does not start with "pdf:" lands here and loses five characters, so callers must
    // pass one of the two forms.
    destination = std::make_unique<CupsQueue>(std::string(target.substr(kCupsForm.size())));
  }
  return std::make_unique<PagePrinter>(std::move(destination), program);
}

}  // namespace tb
