#pragma once
// The devices a LISTBLD run uses.
#include "platform/core/drives.h"

namespace tb {
class Clock;
class Console;
class Keyboard;
}  // namespace tb

namespace tb::listbld {

struct Devices {
  Console& console;
  Keyboard& keyboard;
  Clock& clock;
  const dos::Drives& drives;
};

}  // namespace tb::listbld
