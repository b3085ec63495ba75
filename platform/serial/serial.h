#pragma once
// The serial kit the reception uses: the seven operations of the PC's serial library. They
// keep its arguments and its carrier-loss call, though Linux ignores carrier loss (CLOCAL)
// and picks the interrupt line itself: the reception is checked against that exact order.
#include <cstdint>

namespace tb {

class SerialPort {
 public:
  virtual ~SerialPort() = default;
  // 0: loss of carrier is ignored.
  virtual void SetCarrierLoss(int mode) = 0;
  // 0: drops DTR on a port left set up by an earlier reception; no effect before the first open.
  virtual void SetDtr(int on) = 0;
  // Port 1 is COM1 (TB_COM1). Raises 68 when the device cannot be opened.
  virtual void Open(int port, int irq, int dataBits, int parity, long speed, int flowControl) = 0;
  // Discards every byte received so far.
  virtual void FlushReceive() = 0;
  // Nonzero when a received byte is buffered; never blocks.
  virtual bool DataWaiting() = 0;
  // The oldest buffered byte; called only after DataWaiting said so.
  virtual std::uint8_t ReadByte() = 0;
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
