/*
 * Plays the far end of a serial line from queued bytes and logs the port's open and close as text
 * for tests to compare.
 */
#include "tests/support/fake_app.h"

#include "platform/core/error.h"

namespace tb::testing {

void FakeSerialPort::Open(const SerialSettings& line) {
  calls += "open";
  for (long value : {long{line.port}, long{line.irq}, long{line.dataBits},
                     static_cast<long>(line.parity), line.speed,
                     static_cast<long>(line.flowControl)}) {
    calls += " " + std::to_string(value);
  }
  calls += "|";
  // A refused open is already in calls, but leaves open and opens unchanged.
  if (failOpenWith == err::DeviceUnavailable) {
    throw SerialLineUnavailable("COM1", "/dev/ttyS0", "No such file or directory");
  }
  if (failOpenWith) throw Error(failOpenWith, "COM1");
  open = true;
  ++opens;
}

std::uint8_t FakeSerialPort::ReadByte() {
  std::uint8_t b = pending.front();
  pending.pop_front();
  // The byte is off the queue by now, so onRead may feed more.
  if (onRead) onRead();
  return b;
}

void FakeSerialPort::Close() {
  calls += "close|";
  open = false;
  ++closes;
}

}  // namespace tb::testing
