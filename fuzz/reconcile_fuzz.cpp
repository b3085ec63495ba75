// A day's list and an as-run log as RECONCILE and ASRUNCSV take them: the first byte says how
// many 64-byte records of what follows are the list (the rest is the log), the second is the
// tolerance in seconds. The comparison, both CSV files and the printed report are made; no byte
// of the lists or the log reaches the printer as a control.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "asrun/asrun_log.h"
#include "asruncsv/asrun_csv.h"
#include "platform/core/error.h"
#include "reconcile/day_reconciliation.h"
#include "reconcile/reconcile_csv.h"
#include "reconcile/report.h"

namespace {

// Drops what is printed, once it has seen that the only controls are the printout's own: CR LF
// line ends and a form feed on a line of its own.
class NullChannel : public tb::PrinterChannel {
 public:
  void Write(std::string_view text) override {
    if (text == "\f\r\n") return;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto b = static_cast<unsigned char>(text[i]);
      const bool lineEnd = (b == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ||
                           (b == '\n' && i > 0 && text[i - 1] == '\r');
      if ((b < 0x20 || b == 0x7F) && !lineEnd) std::abort();
    }
  }
  void Close() override {}
};

class NullPrinter : public tb::Printer {
 public:
  std::unique_ptr<tb::PrinterChannel> Open() override { return std::make_unique<NullChannel>(); }
  std::uint8_t Status() override { return tb::kPrinterReady; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::string_view list = bytes.substr(0, std::size_t{data[0]} * tb::kPlaylistRecordSize);
  std::string_view log = bytes.substr(list.size());
  std::vector<tb::reconcile::ScheduledCart> schedule;
  try {
    tb::reconcile::AddList('A', list, "A-FUZ.LST", schedule);
  } catch (const tb::Error&) {
    // a list ending inside a record: error 62, as the program reports it
  }
  std::vector<tb::asrun::Record> records;
  try {
    records = tb::asrun::SplitLog(log, "FUZ.LOG");
  } catch (const tb::Error&) {
    log.remove_suffix(log.size() % tb::asrun::kRecordSize);
    records = tb::asrun::SplitLog(log, "FUZ.LOG");
  }
  tb::asruncsv::LogRows(records);
  tb::reconcile::DayReconciliation day =
      tb::reconcile::ReconcileDay("MON", data[1], std::move(schedule), std::move(records));
  tb::reconcile::ReconciliationCsv(day.schedule, day.log, day.result);
  NullPrinter printer;
  tb::reconcile::PrintReport(printer, day);
  return 0;
}
