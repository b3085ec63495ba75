#pragma once
// TB_LPT1 "pdf:DIR": each print job a PDF file in DIR, named <PROGRAM>-<YYYYMMDD-HHMMSS>.pdf
// (-2, -3, ... after it rather than ever replacing a file) and written whole or not at all.
#include <ctime>
#include <functional>
#include <string>

#include "page_printer/page_printer.h"

namespace tb {

class PdfFolder : public PageDestination {
 public:
  explicit PdfFolder(std::string dir, std::function<std::time_t()> now = [] { return std::time(nullptr); });
  // Ready (223) while DIR is a directory the program may write in; 255 otherwise.
  std::uint8_t Status() override;
  std::string StatusReason() const override { return reason_; }
  // Raises 68 when DIR is missing, and the printer's error of a failed write.
  std::string Deliver(const PrintJob& job) override;

 private:
  std::string dir_;
  std::function<std::time_t()> now_;
  std::string reason_;
};

}  // namespace tb
