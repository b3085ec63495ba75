/*
 * Prints an as-run log in pages while gathering what its usage block needs. Each record goes
 * through Print, which updates the date, the event count and the VTR totals; the closing lines and
 * UsageBlock read these, so they must come after the last record.
 */
#include "asrun/asrun_listing.h"

#include <memory>

#include "asrun/asrun_fields.h"
#include "numbers/number_form.h"
#include "printout/closing_form_feed.h"
#include "printout/printer_text.h"

namespace tb::asrun {

AsRunListing::AsRunListing(PrinterChannel& out)
    : pages_(out, "Schedule  Actual  Title             Dur   No.  VTR  Error Messages") {}

void AsRunListing::PrintFirstPageHeader() {
  pages_.PrintFirstPageHeader({"", "AS-RUN LOG PRINTER  -  TapeBank operator utilities", ""});
}

void AsRunListing::Print(const Record& record) {
  // The date and label are set before anything is printed, so a page header needed for this record
  // can carry its date.
  date_.Update(record);
  pages_.SetPageLabel(date_.PageHeaderDate());
  if (record[kKind] == kDateRecord) {
    pages_.PrintCounted({"", date_.DateLine(), ""});
  } else {
    // Only kEventKind counts as an event, but every record that is not a date record is printed
    // and handed to the totals.
    if (record[kKind] == kEventKind) ++events_;
    vtrs_.Add(record);
    pages_.PrintCounted({RecordLine(record)});
  }
}

void AsRunListing::PrintClosingLines() {
  pages_.PrintLine("");
  pages_.PrintLine("There were" + NumberForm(events_) + "events.");
}

std::string AsRunListing::UsageBlock() const {
  std::string block = kPrintoutRule + kLineEnd + date_.Plain() + kLineEnd + kLineEnd;
  for (int vtr = 1; vtr <= 4; ++vtr) {
    const VtrTotal& t = vtrs_.Of(vtr);
    block += " #" + std::to_string(vtr) + " played" + NumberForm(t.plays);
    // Lines up the words after the number whatever its width; the total line below is indented by
    // the same 16.
    MoveToColumn(block, 16);
    block += "cassettes, totaling " + t.text + kLineEnd;
  }
  block += std::string(16, ' ') + "TOTAL TIME ON-AIR: " + vtrs_.TotalOnAirText() + kLineEnd;
  block += std::string(kLineEnd) + kLineEnd;
  return block;
}

std::string PrintAsRunLog(Printer& printer, const std::vector<Record>& records) {
  std::unique_ptr<PrinterChannel> channel = printer.Open();
  AsRunListing listing(*channel);
  listing.PrintFirstPageHeader();
  for (const Record& record : records) listing.Print(record);
  listing.PrintClosingLines();
  // This channel is closed before the form feed goes out on another. UsageBlock can still follow,
  // as it only reads the gathered date and totals.
  channel->Close();
  SendClosingFormFeed(printer);
  return listing.UsageBlock();
}

}  // namespace tb::asrun
