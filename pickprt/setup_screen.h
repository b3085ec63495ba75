#pragma once
// PICKPRT's setup screen and setup file (PICKPRT.VAL: Col and Row, one line each).
#include <string>

#include "common/progress_line.h"
#include "platform/core/clock.h"
#include "platform/core/drives.h"
#include "platform/terminal/console.h"
#include "platform/terminal/keyboard.h"

namespace tb::pickprt {

// Col and Row from the setup file, 1 and 1 when it cannot be opened. Raises run-time error
// 106 for a number that does not convert.
common::Coordinates ReadPickprtSetup(const dos::Drives& drives, const std::string& setupFileName);

// Edits the coordinates until F2, then saves them by the shared save rule; `at` then holds
// the values saved.
void RunSetupScreen(Console& console, Keyboard& keyboard, Clock& clock,
                    const dos::Drives& drives, const std::string& programName,
                    const std::string& setupFileName, common::Coordinates& at);

}  // namespace tb::pickprt
