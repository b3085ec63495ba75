#pragma once
// The devices a LISTBLD run uses.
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
};

}  // namespace tb::listbld
