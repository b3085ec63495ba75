#pragma once
// The printer readiness test of the printing tasks.
#include <cstdint>

#include "platform/printer/printer.h"

namespace tb {

// LPT1's parallel port status byte.
std::uint8_t PrinterStatus(Printer& printer);

// Ready is exactly 223: any other bit pattern, the three low bits included, is not, and is
// noted with the printer's reason (platform/printer/not_ready.h).
bool PrinterReady(Printer& printer);

// Raises 68 (the printer is not responding) unless the printer is ready.
void RequirePrinterReady(Printer& printer);

}  // namespace tb
