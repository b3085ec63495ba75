#include "platform/serial/serial_ring.h"

namespace tb {

std::uint8_t SerialRing::Receive(std::uint8_t byte) {
  if (flowControl_ && (byte == kXon || byte == kXoff)) {
    peerPaused_.store(byte == kXoff, std::memory_order_release);
    return 0;
  }
  data_[head_] = byte;
  head_ = (head_ + 1) % kSize;
  std::size_t now = count_.fetch_add(1, std::memory_order_acq_rel) + 1;
  if (flowControl_ && now > kXoffAbove && !xoffSent_.exchange(true, std::memory_order_acq_rel)) {
    return kXoff;
  }
  return 0;
}

std::uint8_t SerialRing::AfterRead(std::size_t left) {
  bool owed = true;
  if (flowControl_ && left < kXonBelow &&
      xoffSent_.compare_exchange_strong(owed, false, std::memory_order_acq_rel)) {
    return kXon;
  }
  return 0;
}

SerialRing::Taken SerialRing::Take() {
  std::uint8_t byte = data_[tail_];
  tail_ = (tail_ + 1) % kSize;
  std::size_t before = count_.fetch_sub(1, std::memory_order_acq_rel);
  return {byte, AfterRead(before - 1), before == kSize};
}

std::uint8_t SerialRing::Discard() {
  std::size_t n = count_.load(std::memory_order_acquire);
  tail_ = (tail_ + n) % kSize;
  std::size_t before = count_.fetch_sub(n, std::memory_order_acq_rel);
  return AfterRead(before - n);
}

}  // namespace tb
