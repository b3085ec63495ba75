#pragma once
// A printout in the house style of the as-run log: the first page opens with its title lines
// and the column heading between two rules of 78 "-"; once more than 60 lines have been counted
// on a page, a form feed, "Page # n", the page label from column 10 and the heading again.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer/printer.h"

namespace tb {

// The rule above and below the column heading, and at the head of a usage block.
inline const std::string kPrintoutRule(78, '-');

class PagedPrintout {
 public:
  PagedPrintout(PrinterChannel& out, std::string columnHeading)
      : out_(out), columnHeading_(std::move(columnHeading)) {}

  // Page 1: the title lines, the rule, the column heading and the rule. The line counter
  // starts at 4 whatever the number of title lines.
  void PrintFirstPageHeader(const std::vector<std::string>& titleLines);
  // Lines counted together: a page break can only come after the last of them.
  void PrintCounted(std::initializer_list<std::string_view> lines);
  // Starts a new page first unless `lines` more counted lines still fit on this one.
  void KeepTogether(int lines);
  // A line outside the count (the closing lines).
  void PrintLine(std::string_view text);
  // What the next page headers show after the page number ("- Log Date: 03-15-91").
  void SetPageLabel(std::string label) { pageLabel_ = std::move(label); }

 private:
  void PrintColumnHeading();
  void StartNewPage();

  PrinterChannel& out_;
  std::string columnHeading_;
  std::string pageLabel_;
  int page_ = 1;
  int pageLines_ = 0;
};

}  // namespace tb
