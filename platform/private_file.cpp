#include "platform/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/error.h"
#include "platform/file_replacement.h"

namespace tb {

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> contents;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::size_t>(info.st_size) <= maxBytes) {
    std::string data(maxBytes + 1, '\0');
    std::size_t got = 0;
    for (;;) {
      ssize_t n = ::read(fd, data.data() + got, data.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n == 0 && got <= maxBytes) {
          data.resize(got);
          contents = std::move(data);
        }
        break;
      }
      got += static_cast<std::size_t>(n);
      if (got > maxBytes) break;
    }
  }
  ::close(fd);
  return contents;
}

void WritePrivateFile(const std::string& path, std::string_view bytes) {
  std::filesystem::path target(path);
  std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
  std::string temp = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);  // created 0600
  if (fd < 0) RaiseErrno(errno, Device::File, path);
  if (::fchmod(fd, 0600) != 0) {
    int e = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    RaiseErrno(e, Device::File, path);
  }
  CommitReplacement(fd, temp, target, bytes, Device::File, path);
}

}  // namespace tb
