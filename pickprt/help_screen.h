#pragma once
// PICKPRT's help screen.
#include <string_view>

#include "platform/terminal/console.h"
#include "platform/terminal/keyboard.h"

namespace tb::pickprt {

// Shown until Esc; `programName` heads it and names the command in its examples.
void ShowPickprtHelp(Console& console, Keyboard& keyboard, std::string_view programName);

}  // namespace tb::pickprt
