#pragma once
// What a PICKPRT run works with.
#include "platform/core/clock.h"
#include "platform/core/drives.h"
#include "platform/printer/printer.h"
#include "platform/terminal/console.h"
#include "platform/terminal/keyboard.h"

namespace tb::pickprt {

struct Devices {
  Console& console;
  Keyboard& keyboard;
  Clock& clock;
  Printer& printer;          // asked for its status
  PrinterChannel& channel;   // opened before anything else; the pages go here
  const dos::Drives& drives;
};

}  // namespace tb::pickprt
