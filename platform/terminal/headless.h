#pragma once
// What a program has where nobody sits at a terminal (a service, cron, `</dev/null`): a
// keyboard on which no key ever arrives and a speaker that stays silent. Its screen is a
// Console without a sink, drawn in memory and shown nowhere.
#include <optional>

#include "platform/terminal/keyboard.h"
#include "platform/terminal/speaker.h"

namespace tb {

// Whether standard input and standard output are both terminals.
bool OnTerminal();

class NoKeyboard : public Keyboard {
 public:
  std::optional<Key> Poll() override { return std::nullopt; }
  // Nobody will answer: a question ends the program as input that ended would.
  Key Wait() override { throw InputEnded(); }
  // A pause lasts its whole time.
  bool WaitReady(int ms) override;
};

class NoSpeaker : public Speaker {
 public:
  void Play(std::span<const Tone>) override {}
  void Bell() override {}
};

}  // namespace tb
