#pragma once
// The serial line settings both ends of the Traffic link use.
#include <termios.h>

namespace tb {

// Raw 8N1-style line at the given speed and character size, receiver on, modem lines
// ignored, and the kernel's own XON/XOFF off: flow control is ours, at our own thresholds.
termios RawLineSettings(const termios& original, speed_t speed, tcflag_t size);

}  // namespace tb
