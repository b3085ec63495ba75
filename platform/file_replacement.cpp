/*
 * Replaces a file through a temporary one, which CommitReplacement fills with WriteFully, flushes,
 * closes and renames. It closes the descriptor on each path, so a caller must not close it again.
 */
#include "platform/file_replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tb {

void WriteFully(int fd, std::string_view bytes, Device device, const std::string& what) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseErrno(errno, device, what);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void CommitReplacement(int fd, const std::filesystem::path& temp,
                       const std::filesystem::path& target, std::string_view bytes,
                       Device device, const std::string& what) {
  try {
    WriteFully(fd, bytes, device, what);
    if (::fsync(fd) != 0) RaiseErrno(errno, device, what);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  if (::close(fd) != 0 || ::rename(temp.c_str(), target.c_str()) != 0) {
    // Saved before unlink, which may change errno. A failed close also ends here, with the rename
    // skipped.
    int e = errno;
    ::unlink(temp.c_str());
    RaiseErrno(e, device, what);
  }
  // A bare name such as LOG.TXT has no parent path, so the current directory is flushed.
  std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

}  // namespace tb
