#pragma once
// The receive buffer of the serial layer with its XON/XOFF flow control, apart from any
// device: one producer (the receiver) stores bytes, one consumer (the program) takes them.
// The buffered-byte count is atomic, so neither side can lose the other's update. The flow
// decisions (Receive's XOFF, Take's and Discard's XON) are not: the owner makes each one and
// sends its byte under one lock, or the peer could see them out of order.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace tb {

inline constexpr std::uint8_t kXon = 0x11;
inline constexpr std::uint8_t kXoff = 0x13;

class SerialRing {
 public:
  static constexpr std::size_t kSize = 8192;
  static constexpr std::size_t kXoffAbove = 6144;  // XOFF once more than this is buffered
  static constexpr std::size_t kXonBelow = 2048;   // XON when a read leaves fewer than this

  explicit SerialRing(bool flowControl = true) : flowControl_(flowControl) {}

  // --- producer side ---
  // Bytes that can still be stored. The producer never hands over more, so nothing buffered
  // is ever overwritten.
  std::size_t Room() const { return kSize - count_.load(std::memory_order_acquire); }
  // One byte from the line. With flow control, XON and XOFF from the peer are consumed here
  // (they resume and pause our own sending) and never stored. Returns the flow byte to send
  // the peer now (XOFF when the buffer has just filled past its threshold), or 0.
  std::uint8_t Receive(std::uint8_t byte) { return Receive(&byte, 1); }
  // The same for `n` bytes read together (at most Room()), with one count and one decision.
  std::uint8_t Receive(const std::uint8_t* bytes, std::size_t n);

  // --- consumer side ---
  bool Empty() const { return count_.load(std::memory_order_acquire) == 0; }
  std::size_t Count() const { return count_.load(std::memory_order_acquire); }
  struct Taken {
    std::uint8_t byte;
    std::uint8_t reply;   // XON owed to the peer, to send now (sent even while paused), or 0
    bool freedRoom;       // the buffer was full before this read
  };
  // The oldest byte; call only when not Empty.
  Taken Take();
  struct TakenMany {
    std::size_t count;
    std::uint8_t reply;  // as Taken's
    bool freedRoom;
  };
  // Up to `most` of the oldest bytes into `into`, with one count and one flow decision.
  TakenMany Take(std::uint8_t* into, std::size_t most);
  // Drops every buffered byte; returns the XON owed, or 0.
  std::uint8_t Discard();

  // The peer's XOFF is in force. Our only output is flow control, which is sent regardless.
  bool PeerPaused() const { return peerPaused_.load(std::memory_order_acquire); }
  bool XoffSent() const { return xoffSent_.load(std::memory_order_acquire); }

 private:
  std::uint8_t AfterRead(std::size_t left);

  const bool flowControl_;
  std::array<std::uint8_t, kSize> data_{};
  std::size_t head_ = 0;  // producer only
  std::size_t tail_ = 0;  // consumer only
  std::atomic<std::size_t> count_{0};
  std::atomic<bool> xoffSent_{false};
  std::atomic<bool> peerPaused_{false};
};

}  // namespace tb
