/*
 * Prints a log page by page while gathering its totals. PrintAsRunLog drives one listing through
 * header, records and closing lines; each record passed to Print moves the shared date, event
 * count, VTR totals and line counter. UsageBlock reads those totals, so it is complete after the
 * last record, and its text goes back to the caller instead of to the printer.
 */
#include "records/asrun_listing.h"

#include <memory>

#include "records/asrun_fields.h"
#include "records/printer_text.h"
#include "screen/number_form.h"
#include "shell/closing_form_feed.h"

namespace tb::asrun {

namespace {

const std::string kRule(78, '-');
constexpr int kLinesPerPage = 60;
// Header lines that the line counter starts each page with.
constexpr int kHeaderLines = 4;

}  // namespace

void AsRunListing::PrintLine(std::string_view text) {
  out_.Write(std::string(text) + kLineEnd);
}

void AsRunListing::PrintColumnHeading() {
  PrintLine(kRule);
  PrintLine("Schedule  Actual  Title             Dur   No.  VTR  Error Messages");
  PrintLine(kRule);
}

void AsRunListing::PrintFirstPageHeader() {
  page_ = 1;
  PrintLine("");
  PrintLine("AS-RUN LOG PRINTER  -  TapeBank operator utilities");
  PrintLine("");
  PrintColumnHeading();
  // Restarts the count that Print checks; without it the second page would break after every
  // record.
  pageLines_ = kHeaderLines;
}

void AsRunListing::StartNewPage() {
  PrintLine(kFormFeed);
  ++page_;
  std::string line = "Page #" + NumberForm(page_);
  MoveToColumn(line, 10);
  PrintLine(line + date_.PageHeaderDate());
  PrintColumnHeading();
  pageLines_ = kHeaderLines;
}

void AsRunListing::Print(const Record& record) {
  if (record[kKind] == kDateRecord) {
    date_.Update(record);
    PrintLine("");
    PrintLine(date_.DateLine());
    PrintLine("");
    // A date record takes three lines: two are counted here, the third by the increment below.
    pageLines_ += 2;
  } else {
    // Records of other kinds are still printed and passed to the VTR totals, but are left out of
    // the closing event count.
    if (record[kKind] == kEventKind) ++events_;
    date_.Update(record);
    vtrs_.Add(record);
    PrintLine(RecordLine(record));
  }
  // Checked after printing: from 4, the 57th play record brings the count to 61 and starts a page,
  // even when no record follows.
  if (++pageLines_ > kLinesPerPage) StartNewPage();
}

void AsRunListing::PrintClosingLines() {
  PrintLine("");
  PrintLine("There were" + NumberForm(events_) + "events.");
}

std::string AsRunListing::UsageBlock() const {
  std::string block = kRule + kLineEnd + date_.Plain() + kLineEnd + kLineEnd;
  for (int vtr = 1; vtr <= 4; ++vtr) {
    const VtrTotal& t = vtrs_.Of(vtr);
    block += " #" + std::to_string(vtr) + " played" + NumberForm(t.plays);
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
  channel->Close();
  SendClosingFormFeed(printer);
  return listing.UsageBlock();
}

}  // namespace tb::asrun
