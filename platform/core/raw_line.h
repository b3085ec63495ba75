#pragma once
// The serial line settings both ends of the Traffic link use.
#include <termios.h>

namespace tb {

// Raw 8N1-style line at the given speed and character size, receiver on, modem lines
// ignored, and the kernel's own XON/XOFF off: flow control is ours, at our own thresholds.
termios RawLineSettings(const termios& original, speed_t speed, tcflag_t size);

// The parts of a terminal's settings a program relies on, to read back after tcsetattr
// (which succeeds once any part of a change was made).
struct ModeParts {
  tcflag_t input = 0, output = 0, control = 0, local = 0;  // c_iflag ... c_lflag bits
  bool speeds = false;
  bool readTiming = false;  // VMIN and VTIME
};

// Whether `got`, read back from the driver, has every relied-on part of `wanted`.
bool ModeTaken(const termios& wanted, const termios& got, const ModeParts& parts);

// Applies `wanted` (again after a signal) and reads it back; 0 when the driver took the
// relied-on parts, else an errno value (EINVAL where it took something else).
int ApplyMode(int fd, int when, const termios& wanted, const ModeParts& parts);

}  // namespace tb
