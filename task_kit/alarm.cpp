/*
 * Builds the whole sound as one array, then plays it in a single call.
 */
#include "task_kit/alarm.h"

#include <array>

namespace tb {

void Alarm(Speaker& speaker) {
  // Two passes of 6 rising and 6 falling tones fill exactly 24 places; next is not checked.
  std::array<Tone, 24> tones{};
  std::size_t next = 0;
  auto tone = [&](int hz) { tones[next++] = Tone{hz, hz / 1000.0}; };  // ticks = Hz / 1000
  for (int sweep = 0; sweep < 2; ++sweep) {
    for (int hz = 250; hz <= 1500; hz += 250) tone(hz);
    for (int hz = 1500; hz >= 250; hz -= 250) tone(hz);
  }
  speaker.Play(tones);
}

}  // namespace tb
