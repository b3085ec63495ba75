#pragma once
// How tbutil ends what it sends to the printer.
#include "platform/printer/printer.h"

namespace tb {

// A printing task's last page: one form feed and a line end through a channel of its own.
void SendClosingFormFeed(Printer& printer);

}  // namespace tb
