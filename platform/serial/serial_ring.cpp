/*
 * Bytes go in at head_ and out at tail_, both wrapping at kSize, and count_ tells how many lie
 * between them. Receive raises the count only after storing, and Take and Discard lower it only
 * after they are done with the cells, so neither side touches cells the other still uses.
 */
#include "platform/serial/serial_ring.h"

#include <algorithm>

namespace tb {

std::uint8_t SerialRing::Receive(const std::uint8_t* bytes, std::size_t n) {
  std::size_t stored = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t byte = bytes[i];
    if (flowControl_ && (byte == kXon || byte == kXoff)) {
      peerPaused_.store(byte == kXoff, std::memory_order_release);
      continue;
    }
    data_[head_] = byte;
    head_ = (head_ + 1) % kSize;
    ++stored;
  }
  if (stored == 0) return 0;
  std::size_t now = count_.fetch_add(stored, std::memory_order_acq_rel) + stored;
  // The exchange gives one XOFF per filling: 6140 buffered plus 10 stored makes 6150 and returns
  // kXoff, and later pieces return 0 until AfterRead clears the flag.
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

SerialRing::TakenMany SerialRing::Take(std::uint8_t* into, std::size_t most) {
  const std::size_t n = std::min(most, count_.load(std::memory_order_acquire));
  // From tail_ 8190, n of 5 copies 2 bytes up to the array's end, then 3 from its start.
  const std::size_t first = std::min(n, kSize - tail_);
  std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(tail_), first, into);
  std::copy_n(data_.begin(), n - first, into + first);
  tail_ = (tail_ + n) % kSize;
  const std::size_t before = count_.fetch_sub(n, std::memory_order_acq_rel);
  return {n, n ? AfterRead(before - n) : std::uint8_t{0}, n > 0 && before == kSize};
}

std::uint8_t SerialRing::Discard() {
  std::size_t n = count_.load(std::memory_order_acquire);
  tail_ = (tail_ + n) % kSize;
  std::size_t before = count_.fetch_sub(n, std::memory_order_acq_rel);
  // Bytes stored after the load above stay buffered and are counted here.
  return AfterRead(before - n);
}

}  // namespace tb
