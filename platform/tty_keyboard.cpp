/*
 * Turns the bytes of a descriptor into keys: Read feeds the decoder, Settle completes or gives up
 * a half-received sequence, and the public calls then take what is decoded. Once the input has
 * ended, keys already decoded are still delivered before InputEnded is thrown.
 */
#include "platform/tty_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace tb {

bool TtyKeyboard::Read(int ms) {
  if (ended_) return false;
  pollfd p{fd_, POLLIN, 0};
  int ready = poll(&p, 1, ms);
  if (ready <= 0) return false;  // timed out, or a signal came: the caller looks again
  unsigned char buffer[256];
  ssize_t n = read(fd_, buffer, sizeof buffer);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
  if (n <= 0) {
    // End of file, or the terminal is gone: no key will ever come.
    ended_ = true;
    // Nothing can complete a held sequence any more, so the decoder is told to stop waiting for
    // the rest.
    decoder_.Timeout();
    return false;
  }
  for (ssize_t i = 0; i < n; ++i) decoder_.Add(buffer[i]);
  return true;
}

void TtyKeyboard::Settle() {
  while (decoder_.Holding() && !ended_) {
    if (!Read(kEscapeWaitMs)) decoder_.Timeout();
  }
}

Key TtyKeyboard::Poll() {
  console_.Flush();
  Read(0);
  Settle();
  if (decoder_.HasKey()) return decoder_.Take();
  if (ended_) throw InputEnded{};
  return {};
}

Key TtyKeyboard::Wait() {
  console_.Flush();
  for (;;) {
    if (decoder_.HasKey()) return decoder_.Take();
    if (ended_) throw InputEnded{};
    Read(-1);
    Settle();
  }
}

bool TtyKeyboard::WaitReady(int ms) {
  console_.Flush();
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (decoder_.HasKey() || ended_) return true;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // A deadline already past gives a negative number, which poll would take as no limit, hence
    // the floor of 0.
    Read(static_cast<int>(std::max<long long>(left.count(), 0)));
    Settle();
    // Tested after the read, so a wait of 0 ms still looks at the input once.
    if (left.count() <= 0) return decoder_.HasKey() || ended_;
  }
}

}  // namespace tb
