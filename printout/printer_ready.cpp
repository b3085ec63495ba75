/*
 * Tests the printer's status byte and gives the answer as a bool or as an error.
 */
#include "printout/printer_ready.h"

#include "platform/core/error.h"
#include "platform/printer/not_ready.h"

namespace tb {

std::uint8_t PrinterStatus(Printer& printer) { return printer.Status(); }

bool PrinterReady(Printer& printer) {
  const std::uint8_t status = PrinterStatus(printer);
  if (status == kPrinterReady) return true;
  // The note gets the same reading that failed the test, not a second one that might differ.
  NoteNotReady(printer, status);
  return false;
}

void RequirePrinterReady(Printer& printer) {
  if (!PrinterReady(printer)) throw Error(err::DeviceUnavailable, "lpt1: not ready");
}

}  // namespace tb
