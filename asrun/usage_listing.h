#pragma once
// TB_USAGE.RPT on the printer: a four-line page header, the file's lines as they are, and a
// form feed and a new header after every 60 of them.
#include "platform/core/clock.h"
#include "platform/core/drives.h"
#include "platform/printer/printer.h"

namespace tb {

// Prints the file on a channel of its own. Raises 53 when the file is missing (nothing
// printed), and 62 after the first header when it is empty.
void PrintUsageReport(Printer& printer, Clock& clock, const dos::Drives& drives);

}  // namespace tb
