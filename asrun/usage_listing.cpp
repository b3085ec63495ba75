/*
 * Copies the usage report to the printer line by line, counting lines to start a new page with its
 * own header. The file is opened before the printer channel, so a missing file raises its error
 * with nothing printed.
 */
#include "asrun/usage_listing.h"

#include <string>

#include "asrun/asrun_listing.h"
#include "numbers/number_form.h"
#include "platform/files/dos_files.h"

namespace tb {

namespace {

constexpr int kLinesPerPage = 60;

void PrintHeader(PrinterChannel& out, Clock& clock, int page) {
  DateTime now = clock.Now();
  out.Write(std::string("Filename: ") + kUsageReportFile + "     " + kLineEnd + "Printed on " +
            DosDate(now) + kLineEnd + " at " + DosTime(now) + std::string(10, ' ') + kLineEnd +
            "Page " + NumberForm(page) + kLineEnd);
}

}  // namespace

void PrintUsageReport(Printer& printer, Clock& clock, const dos::Drives& drives) {
  dos::TextInput in(drives, kUsageReportFile);
  std::unique_ptr<PrinterChannel> channel = printer.Open();
  PrinterChannel& out = *channel;
  int page = 1;
  PrintHeader(out, clock, page++);
  int lines = 0;
  do {
    out.Write(in.ReadLine() + kLineEnd);
    // Tested before the end of the file is, so exactly 60 lines still bring a form feed and the
    // header of page 2.
    if (++lines == kLinesPerPage) {
      out.Write(std::string(kFormFeed) + kLineEnd);
      PrintHeader(out, clock, page++);
      lines = 0;
    }
  } while (!in.AtEnd());
  channel->Close();
}

}  // namespace tb
