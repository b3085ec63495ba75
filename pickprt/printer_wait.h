#pragma once
// Before printing, PICKPRT waits for the printer service to report a ready printer.
#include <optional>

#include "common/progress_line.h"
#include "platform/printer/printer.h"
#include "platform/terminal/console.h"
#include "platform/terminal/keyboard.h"

namespace tb::pickprt {

// Prompts on row 25 with the bell while the printer service's status is not exactly 90h; CR
// reads the status again, Esc (or the end of keyboard input) gives up and leaves the skip
// message, whose place it then returns. Nothing once the printer is ready.
std::optional<common::ScreenSpan> WaitForPrinter(Printer& printer, Console& console,
                                                 Keyboard& keyboard);

}  // namespace tb::pickprt
