#pragma once
// COM1 on Linux: the serial device named by TB_COM1 (a real port, a USB adapter or a
// pseudo-terminal) under the serial layer of the reception. A receiver thread stands in for
// the PC's receive interrupt: it fills the 8192-byte ring buffer and does the flow control.
#include <termios.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/unique_fd.h"
#include "platform/serial/serial.h"
#include "platform/serial/serial_ring.h"

namespace tb {

class Com1Port : public SerialPort {
 public:
  // COM1 on that device (TB_COM1).
  explicit Com1Port(std::string device);
  ~Com1Port() override;
  Com1Port(const Com1Port&) = delete;
  Com1Port& operator=(const Com1Port&) = delete;

  void SetCarrierLoss(int mode) override;
  void SetDtr(int on) override;
  // COM1 only (another port raises 68), without parity, at a standard speed from 1200 to
  // 115200 bit/s with 5 to 8 data bits; other settings raise 5.
  void Open(const SerialSettings& line) override;
  void FlushReceive() override;
  bool DataWaiting() override;
  std::uint8_t ReadByte() override;
  std::size_t ReadBytes(std::uint8_t* into, std::size_t most) override;
  void Close() override;
  void WaitForInput(int otherFd, int timeoutMs) override;
  bool LineEnded() override;

  // Bytes buffered now, and whether our XOFF is in force (for tests and reports).
  std::size_t Buffered() const;
  bool XoffSent() const;

 private:
  // The receiver starts at the first flush or look at the buffer, so that the flush after
  // the open discards everything that came before it.
  void StartReceiving();
  void ReceiverLoop();
  // Sends XON or XOFF, waiting a bounded time for the line; what it could not send stays
  // owed in unsentFlow_ and the receiver sends it once the line takes bytes.
  void SendFlowByte(std::uint8_t byte);
  // After a failed wait on the line: a pause that Close still cuts short where it can.
  void WaitBeforeRetry();
  void Signal(int eventFd);
  void Drain(int eventFd);
  void ReleaseDescriptors();

  std::string device_;
  UniqueFd fd_;
  UniqueFd dataEvent_;      // the receiver signals the reader: bytes were stored
  UniqueFd receiverEvent_;  // the reader signals the receiver: room again, or stop
  termios original_{};
  std::atomic<bool> stop_{false};
  std::atomic<bool> ended_{false};
  std::thread receiver_;
  int savedModemLines_ = -1;  // DTR/RTS at the open, where the driver tells them
  std::unique_ptr<SerialRing> ring_;
  // Held from each flow decision of the ring until its byte is on the line: the receiver's
  // XOFF and the reader's XON then reach the peer in the order they were decided, never XON
  // before the XOFF it answers (which would leave the peer paused for good).
  std::mutex flowMutex_;
  std::atomic<std::uint8_t> unsentFlow_{0};  // changed under flowMutex_
};

}  // namespace tb
