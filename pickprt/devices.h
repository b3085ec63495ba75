#pragma once
// What a PICKPRT run works with.
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/drives.h"
#include "platform/keyboard.h"
#include "platform/printer.h"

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
