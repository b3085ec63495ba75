/*
 * Plays the sending end of a serial line, over a new pseudo-terminal or a real device. The two
 * factories set the line raw at 9600 bit/s; LinkAs can then give the receiver's side another path,
 * which the destructor removes. On a pseudo-terminal, POLLHUP tells whether a receiver has it
 * open, and the waits and Send rely on that; on a device the waits return at once. Send runs one
 * poll loop that paces the bytes, obeys XOFF and XON when asked to and watches the stop flag.
 */
#include "platform/serial/serial_peer.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/core/error.h"
#include "platform/core/raw_line.h"
#include "platform/serial/serial_ring.h"

namespace tb {

namespace {

constexpr int kLookAgainMs = 100;
constexpr std::size_t kChunk = 256;  // small, so an XOFF is seen between writes

void RawLine(int fd, const std::string& what) {
  termios t{};
  if (tcgetattr(fd, &t) != 0) RaiseErrno(errno, Device::Serial, what);
  t = RawLineSettings(t, B9600, CS8);
  if (tcsetattr(fd, TCSANOW, &t) != 0) RaiseErrno(errno, Device::Serial, what);
}

}  // namespace

SerialPeer::SerialPeer(UniqueFd fd, std::string receiverPath, bool pseudoTerminal)
    : fd_(std::move(fd)), receiverPath_(std::move(receiverPath)), pseudoTerminal_(pseudoTerminal) {}

SerialPeer::SerialPeer(SerialPeer&& other) noexcept
    : fd_(std::move(other.fd_)),
      receiverPath_(std::move(other.receiverPath_)),
      pseudoTerminal_(other.pseudoTerminal_),
      link_(std::move(other.link_)) {
  // A moved-from path may still hold its text, and the old object's destructor would then remove
  // the link the new one owns.
  other.link_.clear();
}

SerialPeer::~SerialPeer() {
  if (!link_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(link_, ignored);
  }
}

SerialPeer SerialPeer::NewPseudoTerminal() {
  UniqueFd master(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!master.IsOpen() || grantpt(master.Get()) != 0 || unlockpt(master.Get()) != 0) {
    RaiseErrno(errno, Device::Serial, "pseudo-terminal");
  }
  char name[128];
  if (ptsname_r(master.Get(), name, sizeof name) != 0) {
    RaiseErrno(errno, Device::Serial, "pseudo-terminal");
  }
  SerialPeer peer(std::move(master), name, true);
  // The settings of the pair live with its other side; opening it once also puts the line in
  // the hung-up state from which a receiver's opening is seen.
  UniqueFd other(open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (!other.IsOpen()) RaiseErrno(errno, Device::Serial, name);
  RawLine(other.Get(), name);
  return peer;
}

SerialPeer SerialPeer::OpenDevice(const std::string& path) {
  UniqueFd fd(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.IsOpen()) RaiseErrno(errno, Device::Serial, path);
  const int line = fd.Get();
  SerialPeer peer(std::move(fd), path, false);
  RawLine(line, path);
  return peer;
}

void SerialPeer::LinkAs(const std::filesystem::path& link) {
  std::error_code error;
  // Only a symbolic link is cleared out of the way; a plain file or directory stays and makes the
  // creation fail.
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(link, error))) {
    std::filesystem::remove(link, error);
  }
  std::filesystem::create_symlink(receiverPath_, link, error);  // refuses to replace anything else
  if (error) RaiseErrno(error.value(), Device::File, link.string());
  // Kept only after success, so that the destructor does not remove a path this object failed to
  // link.
  link_ = link;
}

bool SerialPeer::HungUp() const {
  pollfd p{fd_.Get(), POLLIN, 0};
  return poll(&p, 1, 0) > 0 && (p.revents & POLLHUP);
}

bool SerialPeer::WaitForReceiver(const std::atomic<bool>& stop) {
  if (!pseudoTerminal_) return !stop;
  while (!stop) {
    if (!HungUp()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(kLookAgainMs));
  }
  return false;
}

// On a pseudo-terminal, true once the receiver has closed the line; false on stop or when boundMs
// has run out, a negative bound meaning no limit. Polling in slices of at most 100 ms lets the
// stop flag be seen: on a silent line a bound of 250 takes about 100, 100 and 50.
bool SerialPeer::WaitForHangup(const std::atomic<bool>& stop, int boundMs) {
  if (!pseudoTerminal_) return !stop;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(boundMs);
  char discard[256];
  while (!stop) {
    int timeout = kLookAgainMs;
    if (boundMs >= 0) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
      if (left <= 0) return false;
      timeout = static_cast<int>(std::min<long long>(left, kLookAgainMs));
    }
    pollfd p{fd_.Get(), POLLIN, 0};
    if (poll(&p, 1, timeout) > 0) {
      if (p.revents & POLLHUP) return true;
      // What the receiver still sends is read and dropped, or poll would return at once each time.
      if (p.revents & POLLIN) [[maybe_unused]] ssize_t n = read(fd_.Get(), discard, sizeof discard);
    }
  }
  return false;
}

SerialPeer::SendResult SerialPeer::Send(std::string_view bytes, int bytesPerSecond, bool obeyXoff,
                                        const std::atomic<bool>& stop) {
  using Clock = std::chrono::steady_clock;
  SendResult result;
  bool paused = false;
  // Pacing counts from the last resume, so a pause is not followed by a burst.
  Clock::time_point base = Clock::now();
  std::size_t baseSent = 0;
  while (result.sent < bytes.size() && !stop) {
    std::size_t allowed = bytes.size();
    if (bytesPerSecond > 0) {
      auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - base).count();
      // At 960 bytes a second, 10000 microseconds after base gives 1 + 9 = 10 bytes beyond
      // baseSent. The 1 lets the first byte go without waiting.
      allowed = std::min(bytes.size(), baseSent + 1 + static_cast<std::size_t>(us) *
                                                          static_cast<std::size_t>(bytesPerSecond) /
                                                          1000000);
    }
    bool mayWrite = !paused && result.sent < allowed;
    pollfd p{fd_.Get(), static_cast<short>(POLLIN | (mayWrite ? POLLOUT : 0)), 0};
    // Held back by pacing alone, the loop looks again after 1 ms, as the next byte may soon be
    // due; the XON that ends a pause wakes the poll by itself.
    int timeout = mayWrite ? kLookAgainMs : (paused ? kLookAgainMs : 1);
    if (poll(&p, 1, timeout) < 0) continue;
    if (pseudoTerminal_ && (p.revents & POLLHUP)) {
      result.hungUp = true;
      break;
    }
    if (p.revents & POLLIN) {
      char in[64];
      ssize_t n = read(fd_.Get(), in, sizeof in);
      for (ssize_t i = 0; i < n; ++i) {
        if (!obeyXoff) continue;
        if (static_cast<std::uint8_t>(in[i]) == kXoff && !paused) {
          paused = true;
          ++result.pauses;
        } else if (static_cast<std::uint8_t>(in[i]) == kXon && paused) {
          paused = false;
          base = Clock::now();
          baseSent = result.sent;
        }
      }
    }
    if (mayWrite && (p.revents & POLLOUT)) {
      // Of 600 unpaced bytes, the writes offer 256, 256 and 88 if each is taken whole. One may
      // take fewer, and sent moves on only by what was taken, so the rest is offered again.
      ssize_t n =
          write(fd_.Get(), bytes.data() + result.sent, std::min(kChunk, allowed - result.sent));
      if (n > 0) result.sent += static_cast<std::size_t>(n);
    }
  }
  return result;
}

}  // namespace tb
