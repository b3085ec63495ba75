#include "platform/terminal/tty_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace tb {

namespace {

using SteadyClock = std::chrono::steady_clock;

int MsLeft(SteadyClock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
  return static_cast<int>(std::max<long long>(left.count(), 0));
}

}  // namespace

bool TtyKeyboard::Read(int ms) {
  if (ended_) return false;
  pollfd p[2] = {{fd_, POLLIN, 0}, {keeper_ ? keeper_->ResizeFd() : -1, POLLIN, 0}};
  int ready = poll(p, 2, ms);
  if (ready <= 0) return false;  // timed out, or a signal came: the caller looks again
  if (p[1].revents & POLLIN) keeper_->Resized();
  if (!(p[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) return false;
  unsigned char buffer[256];
  ssize_t n = read(fd_, buffer, sizeof buffer);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
  if (n <= 0) {
    // End of file, or the terminal is gone: no key will ever come.
    ended_ = true;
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

bool TtyKeyboard::KeyReady() {
  while (decoder_.HasKey() && !(keeper_ && keeper_->HoldingKeys())) {
    if (!keeper_ || decoder_.Next() != keys::CtrlL) return true;
    decoder_.Take();
    keeper_->Repaint();
  }
  return false;
}

std::optional<Key> TtyKeyboard::Poll() {
  console_.Flush();
  return Look(true);
}

std::optional<Key> TtyKeyboard::PollKeepingScreen() {
  // Asked after every line a flood brings: the terminal itself is asked at most once in
  // kAskEveryMs, which spares a system call per line and still sees a key within that.
  const SteadyClock::time_point now = SteadyClock::now();
  const bool ask = now >= nextAsk_;
  if (ask) nextAsk_ = now + std::chrono::milliseconds(kAskEveryMs);
  return Look(ask);
}

std::optional<Key> TtyKeyboard::Look(bool ask) {
  if (ask) Read(0);
  Settle();
  if (KeyReady()) return decoder_.Take();
  if (ended_) throw InputEnded{};
  return std::nullopt;
}

Key TtyKeyboard::Wait() {
  console_.Flush();
  for (;;) {
    if (KeyReady()) return decoder_.Take();
    if (ended_) throw InputEnded{};
    Read(-1);
    Settle();
  }
}

bool TtyKeyboard::WaitReady(int ms) {
  console_.Flush();
  auto deadline = SteadyClock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    if (KeyReady() || ended_) return true;
    int left = MsLeft(deadline);
    Read(left);
    Settle();
    if (left == 0) return KeyReady() || ended_;
  }
}

std::optional<CursorPosition> TtyKeyboard::AskCursorPosition(const std::function<void()>& ask,
                                                             int ms) {
  decoder_.AwaitPositionReport();
  ask();
  auto deadline = SteadyClock::now() + std::chrono::milliseconds(ms);
  while (!decoder_.PositionReport() && !ended_ && MsLeft(deadline) > 0) {
    Read(MsLeft(deadline));
  }
  Settle();
  decoder_.StopAwaitingPositionReport();
  return decoder_.PositionReport();
}

}  // namespace tb
