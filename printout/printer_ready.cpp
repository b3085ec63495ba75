#include "printout/printer_ready.h"

#include "platform/core/error.h"

namespace tb {

std::uint8_t PrinterStatus(Printer& printer) { return printer.Status(); }

bool PrinterReady(Printer& printer) { return PrinterStatus(printer) == kPrinterReady; }

void RequirePrinterReady(Printer& printer) {
  if (!PrinterReady(printer)) throw Error(err::DeviceUnavailable, "lpt1: not ready");
}

}  // namespace tb
