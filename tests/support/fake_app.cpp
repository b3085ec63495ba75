#include "tests/support/fake_app.h"

#include "platform/error.h"

namespace tb::testing {

void FakeSerialPort::Open(int, int, int, int, long, int) {
  if (failOpenWith) throw Error(failOpenWith, "COM1");
  open = true;
  ++opens;
}

std::uint8_t FakeSerialPort::ReadByte() {
  std::uint8_t b = pending.front();
  pending.pop_front();
  return b;
}

void FakeSerialPort::Close() {
  open = false;
  ++closes;
}

}  // namespace tb::testing
