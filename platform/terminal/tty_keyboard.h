#pragma once
// The keyboard of a terminal (in raw mode) or of plain standard input: bytes read with
// poll(2) and decoded into PC keys; the end of the input is InputEnded, never a busy loop.
#include <chrono>
#include <functional>
#include <optional>

#include "platform/terminal/console.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/keyboard.h"

namespace tb {

// What a full-screen program looks after between keys: a window that changed size, Ctrl-L
// asking for the screen again, and the keys held while the window is too small to show it.
class ScreenKeeper {
 public:
  virtual ~ScreenKeeper() = default;
  // Readable when the window may have changed size.
  virtual int ResizeFd() const = 0;
  // ResizeFd was readable.
  virtual void Resized() = 0;
  // Ctrl-L was typed (it is no key of the program's).
  virtual void Repaint() = 0;
  // Keys wait, typed ahead, while this holds.
  virtual bool HoldingKeys() const = 0;
};

class TtyKeyboard : public Keyboard {
 public:
  // `console` is flushed before every wait, so the operator sees what he answers.
  TtyKeyboard(int fd, Console& console, ScreenKeeper* keeper = nullptr)
      : fd_(fd), console_(console), keeper_(keeper) {}

  std::optional<Key> Poll() override;
  std::optional<Key> PollKeepingScreen() override;
  Key Wait() override;
  bool WaitReady(int ms) override;
  int PollFd() const override { return fd_; }

  // Asks the terminal where its cursor is (`ask` sends the request) and waits at most `ms`
  // milliseconds for the answer; keys typed meanwhile stay for later.
  std::optional<CursorPosition> AskCursorPosition(const std::function<void()>& ask, int ms);

 private:
  // Decodes what arrives within `ms` milliseconds (-1: until something does); says whether
  // anything came. A changed window size is handed to the keeper on the way.
  bool Read(int ms);
  // A held Esc or sequence start: waits briefly for the rest of it.
  void Settle();
  // The next key if one is decoded, after reading what waits when `ask`.
  std::optional<Key> Look(bool ask);
  // The next key for the program, if one may be had now; Ctrl-L repaints instead.
  bool KeyReady();

  int fd_;
  Console& console_;
  ScreenKeeper* keeper_;
  KeyDecoder decoder_;
  bool ended_ = false;
  static constexpr int kAskEveryMs = 1;
  std::chrono::steady_clock::time_point nextAsk_{};
};

}  // namespace tb
