#pragma once
#include "platform/terminal/speaker.h"

namespace tb {

// The attention sound before error and warning windows: four sweeps of six tones, about a
// second in all.
void Alarm(Speaker& speaker);

}  // namespace tb
