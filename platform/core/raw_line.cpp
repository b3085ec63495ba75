/*
 * Builds raw serial settings and applies terminal settings with a check: ApplyMode sets them,
 * reads them back and has ModeTaken compare the parts the caller relies on.
 */
#include "platform/core/raw_line.h"

#include <cerrno>

namespace tb {

termios RawLineSettings(const termios& original, speed_t speed, tcflag_t size) {
  termios t = original;
  cfmakeraw(&t);
  // cfmakeraw has set CS8, so the size field is cleared before `size` goes in: CS7 or-ed onto CS8
  // would stay CS8.
  t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
  t.c_cflag |= size | CREAD | CLOCAL;
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  // A blocking read waits for one byte, without a timer.
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  cfsetispeed(&t, speed);
  cfsetospeed(&t, speed);
  return t;
}

bool ModeTaken(const termios& wanted, const termios& got, const ModeParts& parts) {
  auto same = [](tcflag_t a, tcflag_t b, tcflag_t mask) { return (a & mask) == (b & mask); };
  return same(wanted.c_iflag, got.c_iflag, parts.input) &&
         same(wanted.c_oflag, got.c_oflag, parts.output) &&
         same(wanted.c_cflag, got.c_cflag, parts.control) &&
         same(wanted.c_lflag, got.c_lflag, parts.local) &&
         (!parts.speeds || (cfgetispeed(&got) == cfgetispeed(&wanted) &&
                            cfgetospeed(&got) == cfgetospeed(&wanted))) &&
         (!parts.readTiming ||
          (got.c_cc[VMIN] == wanted.c_cc[VMIN] && got.c_cc[VTIME] == wanted.c_cc[VTIME]));
}

int ApplyMode(int fd, int when, const termios& wanted, const ModeParts& parts) {
  while (tcsetattr(fd, when, &wanted) != 0) {
    if (errno != EINTR) return errno;
  }
  termios got{};
  if (tcgetattr(fd, &got) != 0) return errno;
  // A silent partial change has no errno of its own, hence EINVAL.
  return ModeTaken(wanted, got, parts) ? 0 : EINVAL;
}

}  // namespace tb
