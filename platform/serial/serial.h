#pragma once
// The serial kit the reception uses: the seven operations of the PC's serial library. They
// keep its arguments and its carrier-loss call, though Linux ignores carrier loss (CLOCAL)
// and picks the interrupt line itself: the reception is checked against that exact order.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/error.h"

namespace tb {

// No parity and XON/XOFF keep the numbers the PC's serial library gave them (0 and 1).
enum class Parity { None = 0, Odd, Even };
enum class FlowControl { None = 0, XonXoff = 1 };

// A port and its line, in the order the PC's serial library takes them.
struct SerialSettings {
  int port = 1;  // 1 is COM1
  int irq = 0;   // the interrupt line, which Linux picks itself
  int dataBits = 8;
  Parity parity = Parity::None;
  long speed = 9600;  // bit/s
  FlowControl flowControl = FlowControl::None;
};

// A serial line that cannot be opened (68, device unavailable): the line ("COM1") and the
// device that stands for it, so the operator is sent to the line, not to the printer.
class SerialLineUnavailable : public Error {
 public:
  SerialLineUnavailable(std::string line, std::string device, const std::string& why)
      : Error(err::DeviceUnavailable, device + ": " + why), line_(std::move(line)),
        device_(std::move(device)) {}
  const std::string& line() const { return line_; }
  const std::string& device() const { return device_; }

 private:
  std::string line_;
  std::string device_;
};

class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // 0: loss of carrier is ignored.
  virtual void SetCarrierLoss(int mode) = 0;
  // 0: drops DTR on a port left set up by an earlier reception; no effect before the first open.
  virtual void SetDtr(int on) = 0;
  // Raises SerialLineUnavailable when the device cannot be opened.
  virtual void Open(const SerialSettings& line) = 0;
  // Discards every byte received so far.
  virtual void FlushReceive() = 0;
  // Nonzero when a received byte is buffered; never blocks.
  virtual bool DataWaiting() = 0;
  // The oldest buffered byte; called only after DataWaiting said so.
  virtual std::uint8_t ReadByte() = 0;
  // Some of the buffered bytes, at most `most`, oldest first, into `into`; how many (0 when
  // none is waiting). Never blocks. A port that keeps no buffer of its own gives one.
  virtual std::size_t ReadBytes(std::uint8_t* into, std::size_t most) {
    if (most == 0 || !DataWaiting()) return 0;
    *into = ReadByte();
    return 1;
  }
  // Restores the port as it was at the open.
  virtual void Close() = 0;

  // The line has ended (hung up, at its end, the device gone): no byte will come any more.
  // A line that is merely silent has not.
  virtual bool LineEnded() { return false; }

  // Waits at most `timeoutMs` milliseconds until a received byte is buffered or `otherFd`
  // (the keyboard's PollFd, -1 for none) is readable, so a listening program stays idle.
  // A port that cannot wait (the fakes of tests) returns at once.
  virtual void WaitForInput(int otherFd, int timeoutMs) {
    (void)otherFd;
    (void)timeoutMs;
  }
};

}  // namespace tb
