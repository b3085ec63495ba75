#pragma once
// The one owner of an open file descriptor: it closes the descriptor when it goes, so no
// error path has to, and hands it on when moved. -1 is "none".
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace tb {

class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) noexcept : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.Release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }
  ~UniqueFd() { Reset(); }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }

  // Gives the descriptor up without closing it.
  int Release() noexcept { return std::exchange(fd_, -1); }
  // Closes the descriptor held (if any) and holds `fd` instead.
  void Reset(int fd = -1) noexcept {
    if (fd_ >= 0 && fd_ != fd) {
      int saved = errno;  // a close on the way out never hides the error being reported
      ::close(fd_);
      errno = saved;
    }
    fd_ = fd;
  }
  // Closes now where the close itself may report a fault (a file's or a printer's last
  // write): 0, or the errno of the failed close. Holds none afterwards either way.
  int Close() noexcept {
    if (fd_ < 0) return 0;
    return ::close(Release()) == 0 ? 0 : errno;
  }

 private:
  int fd_ = -1;
};

}  // namespace tb
