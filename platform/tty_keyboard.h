#pragma once
// The keyboard of a terminal (in raw mode) or of plain standard input: bytes read with
// poll(2) and decoded into PC keys; the end of the input is InputEnded, never a busy loop.
#include "platform/console.h"
#include "platform/key_decoder.h"
#include "platform/keyboard.h"

namespace tb {

class TtyKeyboard : public Keyboard {
 public:
  // `console` is flushed before every wait, so the operator sees what he answers.
  TtyKeyboard(int fd, Console& console) : fd_(fd), console_(console) {}

  Key Poll() override;
  Key Wait() override;
  bool WaitReady(int ms) override;
  int PollFd() const override { return fd_; }

 private:
  // Decodes what arrives within `ms` milliseconds (-1: until something does); says whether
  // anything came.
  bool Read(int ms);
  // A held Esc or sequence start: waits briefly for the rest of it.
  void Settle();

  int fd_;
  Console& console_;
  KeyDecoder decoder_;
  bool ended_ = false;
};

}  // namespace tb
