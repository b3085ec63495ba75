#pragma once
// The one write loop: as many writes as a descriptor needs for all the bytes, again after an
// interruption. Async-signal-safe (only write(2)), so the terminal's signal path uses it too.
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace tb {

// Writes `bytes` and removes what was written from the front of it. 0 once all are written,
// else the errno of the write that stopped it, with the unwritten rest left in `bytes`; a
// write that takes nothing is ENOSPC (a device or disk with no room).
inline int WriteBytes(int fd, std::string_view& bytes) noexcept {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace tb
