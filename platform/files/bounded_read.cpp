/*
 * Opens regular files and reads them under a size limit. ReadRegularFile joins the two halves:
 * OpenRegularFile yields a checked descriptor, and ReadOpenFile collects the pieces that
 * ReadOpenFileInPieces reads from it. The limit is tested twice, first against the reported size
 * and then against the bytes that really arrive.
 */
#include "platform/files/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/files/file_replacement.h"

namespace tb {

namespace {

[[noreturn]] void RefuseKind(const std::string& what, const std::string& kind) {
  throw FileRefused(what + " is " + kind + ", not a regular file: not read");
}

}  // namespace

FileTooLarge::FileTooLarge(const std::string& what, std::size_t limit)
    : Error(err::OutOfMemory, what + " is larger than " + std::to_string(limit) + " bytes") {}

UniqueFd OpenRegularFile(const std::filesystem::path& path, Device device, const std::string& what,
                         Links links) {
  // Without O_NONBLOCK opening a FIFO would wait for a writer; O_NOCTTY keeps a terminal from
  // becoming the program's.
  int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  if (links == Links::Refuse) flags |= O_NOFOLLOW;
  UniqueFd fd(::open(path.c_str(), flags));
  if (!fd.IsOpen()) {
    int e = errno;
    // With links refused, ELOOP is how O_NOFOLLOW reports a link. With links followed it means a
    // chain of links that does not end, and is raised as a plain open error.
    if (e == ELOOP && links == Links::Refuse) RefuseKind(what, "a symbolic link");
    RaiseErrno(e, device, what);
  }
  // The kind is taken from the open descriptor, not the path, so the file checked is the file read
  // even if the name changes hands meanwhile.
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) RaiseErrno(errno, device, what);
  if (std::optional<std::string> kind = NonRegularKind(st.st_mode)) RefuseKind(what, *kind);
  ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
  return fd;
}

std::string ReadRegularFile(const std::filesystem::path& path, std::size_t limit, Device device,
                            const std::string& what, Links links) {
  // The temporary descriptor lives until the whole expression is done, so it closes after the
  // read, also when that throws.
  return ReadOpenFile(OpenRegularFile(path, device, what, links), limit, device, what);
}

std::string ReadOpenFile(const UniqueFd& fd, std::size_t limit, Device device, const std::string& what) {
  std::string data;
  ReadOpenFileInPieces(fd, limit, device, what, [&](std::string_view piece) { data += piece; });
  return data;
}

void ReadOpenFileInPieces(const UniqueFd& fd, std::size_t limit, Device device,
                          const std::string& what,
                          const std::function<void(std::string_view)>& take) {
  struct stat st {};
  // Only what is left counts: at position 4 of a 15-byte file, 11 bytes remain and a limit of 10
  // refuses them. Where the position cannot be told, the loop below keeps the limit alone.
  const off_t at = ::lseek(fd.Get(), 0, SEEK_CUR);
  if (at >= 0 && ::fstat(fd.Get(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > at &&
      static_cast<std::uintmax_t>(st.st_size - at) > limit) {
    throw FileTooLarge(what, limit);
  }
  std::size_t total = 0;
  char buffer[65536];
  for (;;) {
    // One byte past the limit tells a file of exactly `limit` bytes from a longer one.
    std::size_t want = std::min(sizeof buffer, limit + 1 - total);
    ssize_t n = ::read(fd.Get(), buffer, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseErrno(errno, device, what);
    }
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
    // Tested before the piece is handed on, so `take` never gets bytes past the limit, though it
    // may already have had earlier pieces.
    if (total > limit) throw FileTooLarge(what, limit);
    take(std::string_view(buffer, static_cast<std::size_t>(n)));
  }
}

}  // namespace tb
