/*
 * Derives raw line settings from a copy; applying them is the caller's step.
 */
#include "platform/raw_line.h"

namespace tb {

termios RawLineSettings(const termios& original, speed_t speed, tcflag_t size) {
  termios t = original;
  cfmakeraw(&t);
  t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
  t.c_cflag |= size | CREAD | CLOCAL;
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  // Blocking reads wait for one byte, without a timer.
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  cfsetispeed(&t, speed);
  cfsetospeed(&t, speed);
  return t;
}

}  // namespace tb
