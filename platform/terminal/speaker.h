#pragma once
// The PC speaker: tones of a frequency for a number of clock ticks (18.2 a second), and BEEP.
#include <span>

namespace tb {

struct Tone {
  int hz;
  double ticks;
  bool operator==(const Tone&) const = default;
};

inline constexpr double kTicksPerSecond = 18.2;

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Plays the tones one after the other and returns when the last has ended.
  virtual void Play(std::span<const Tone> tones) = 0;
  // BEEP: the console bell.
  virtual void Bell() = 0;
};

}  // namespace tb
