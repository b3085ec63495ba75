/*
 * Lays out a printout page by page on the caller's channel. A count of lines decides the page
 * breaks: the first page's header and each new page set it to the same start, and counted lines
 * add to it. PrintFirstPageHeader comes first, since nothing else prints the titles.
 */
#include "printout/paged_printout.h"

#include "numbers/number_form.h"
#include "printout/printer_text.h"

namespace tb {

namespace {

constexpr int kLinesPerPage = 60;
// Header lines that the line counter starts each page with.
constexpr int kHeaderLines = 4;

}  // namespace

void PagedPrintout::PrintLine(std::string_view text) {
  out_.Write(std::string(text) + kLineEnd);
}

void PagedPrintout::PrintColumnHeading() {
  PrintLine(kPrintoutRule);
  PrintLine(columnHeading_);
  PrintLine(kPrintoutRule);
}

void PagedPrintout::PrintFirstPageHeader(const std::vector<std::string>& titleLines) {
  page_ = 1;
  for (const std::string& line : titleLines) PrintLine(line);
  PrintColumnHeading();
  pageLines_ = kHeaderLines;
}

void PagedPrintout::StartNewPage() {
  PrintLine(kFormFeed);
  ++page_;
  std::string line = "Page #" + NumberForm(page_);
  MoveToColumn(line, 10);
  PrintLine(line + pageLabel_);
  PrintColumnHeading();
  pageLines_ = kHeaderLines;
}

void PagedPrintout::KeepTogether(int lines) {
  // From 58 lines, two more reach 60 and stay; three would make 61, so the page changes first.
  if (pageLines_ + lines > kLinesPerPage) StartNewPage();
}

void PagedPrintout::PrintCounted(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) PrintLine(line);
  pageLines_ += static_cast<int>(lines.size());
  // The break follows at once when the count passes 60, even if nothing more is printed after it.
  if (pageLines_ > kLinesPerPage) StartNewPage();
}

}  // namespace tb
