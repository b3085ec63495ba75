#include "platform/files/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <thread>

#include "platform/files/file_replacement.h"

namespace tb {

namespace {

constexpr auto kRetry = std::chrono::milliseconds(50);
constexpr std::size_t kHolderLimit = 64;

UniqueFd Open(const std::filesystem::path& path, const std::string& what) {
  const int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  UniqueFd fd(::open(path.c_str(), O_RDWR | flags, 0644));
  // Another user's lock file locks as well read-only; it only cannot name this holder.
  if (!fd.IsOpen() && errno == EACCES) fd.Reset(::open(path.c_str(), O_RDONLY | flags));
  if (!fd.IsOpen()) {
    if (errno == ELOOP) throw FileRefused(what + " is a symbolic link, not a regular file");
    RaiseErrno(errno, Device::File, what);
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) RaiseErrno(errno, Device::File, what);
  if (std::optional<std::string> kind = NonRegularKind(st.st_mode)) {
    throw FileRefused(what + " is " + *kind + ", not a regular file");
  }
  return fd;
}

// The holder's line as the file has it, printable ASCII only.
std::string Holder(const UniqueFd& fd) {
  char bytes[kHolderLimit];
  const ssize_t n = ::pread(fd.Get(), bytes, sizeof bytes, 0);
  std::string holder;
  for (ssize_t i = 0; i < n && bytes[i] != '\n'; ++i) {
    if (bytes[i] >= 0x20 && bytes[i] < 0x7F) holder += bytes[i];
  }
  holder.erase(holder.find_last_not_of(' ') + 1);
  return holder.empty() ? "another program" : holder;
}

bool TryLock(const UniqueFd& fd, const std::string& what) {
  if (::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) return true;
  if (errno == EWOULDBLOCK || errno == EINTR) return false;
  RaiseErrno(errno, Device::File, what);
}

}  // namespace

LockTaken::LockTaken(const std::string& what, std::string holder)
    : Error(err::PermissionDenied, what + " is held by " + holder), holder_(std::move(holder)) {}

FileLock FileLock::Take(const std::filesystem::path& path, const std::string& what,
                        std::string_view holder, std::chrono::milliseconds wait,
                        const std::function<void(const std::string& holder)>& waiting) {
  // The holder's line is of one width, so that it goes over the last holder's in place.
  std::string line(holder.substr(0, kHolderLimit - 1));
  line.resize(kHolderLimit - 1, ' ');
  line += '\n';
  FileLock lock(Open(path, what), what, std::move(line));
  lock.Acquire(wait, waiting);
  return lock;
}

void FileLock::LetGo() { ::flock(fd_.Get(), LOCK_UN); }

void FileLock::TakeAgain(std::chrono::milliseconds wait,
                         const std::function<void(const std::string& holder)>& waiting) {
  Acquire(wait, waiting);
}

void FileLock::Acquire(std::chrono::milliseconds wait,
                       const std::function<void(const std::string& holder)>& waiting) {
  if (!TryLock(fd_, what_)) {
    waiting(Holder(fd_));
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
      if (std::chrono::steady_clock::now() >= until) throw LockTaken(what_, Holder(fd_));
      std::this_thread::sleep_for(kRetry);
      if (TryLock(fd_, what_)) break;
    }
  }
  // Who holds it, for whoever waits next; a lock file opened read-only says nothing new.
  (void)!::pwrite(fd_.Get(), line_.data(), line_.size(), 0);
}

}  // namespace tb
