/*
 * Opens the file, checks through the descriptor that it is regular, then writes the record;
 * UniqueFd closes it on each way out.
 */
#include "platform/files/append_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/unique_fd.h"

namespace tb {

int AppendRecord(const char* path, std::string_view record) noexcept {
  // O_NONBLOCK: a FIFO put in the file's place must not hold the program up.
  UniqueFd fd(::open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                     0644));
  if (!fd.IsOpen()) return errno;
  struct stat st {};
  int failure = 0;
  if (::fstat(fd.Get(), &st) != 0) {
    failure = errno;
  } else if (!S_ISREG(st.st_mode)) {
    failure = EINVAL;
  } else {
    ssize_t n;
    // An interrupted write has written nothing, so trying again cannot double the record.
    do {
      n = ::write(fd.Get(), record.data(), record.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
      failure = errno;
    } else if (static_cast<std::size_t>(n) != record.size()) {
      // The rest is not written separately, as another program's record could come between.
      failure = EIO;
    }
  }
  return failure;
}

}  // namespace tb
