#pragma once
// The printed as-run log: the first-page header, one line per record with a new page after 60
// lines, the closing lines; and the usage block that sums it up for TB_USAGE.RPT.
#include <string>
#include <vector>

#include "asrun/log_date.h"
#include "asrun/vtr_totals.h"
#include "platform/printer/printer.h"
#include "printout/paged_printout.h"
#include "record_layouts/asrun_record.h"

namespace tb {
// Where every as-run printout appends its usage block; the usage report prints it.
inline constexpr const char* kUsageReportFile = "TB_USAGE.RPT";
}  // namespace tb

namespace tb::asrun {

class AsRunListing {
 public:
  explicit AsRunListing(PrinterChannel& out);
  void PrintFirstPageHeader();
  void Print(const Record& record);
  // An empty line and "There were n events.".
  void PrintClosingLines();
  // The ten lines appended to TB_USAGE.RPT.
  std::string UsageBlock() const;

 private:
  PagedPrintout pages_;
  LogDate date_;
  VtrTotals vtrs_;
  int events_ = 0;
};

// Prints the whole log on its own channel, then the closing form feed on another; returns the
// usage block.
std::string PrintAsRunLog(Printer& printer, const std::vector<Record>& records);

}  // namespace tb::asrun
