// Faults put into the real programs by the end-to-end tests, with LD_PRELOAD:
//   TB_FAULT_WRITE=PROGRAM:BYTES[:PATH-PART][,...]
//     once PROGRAM has written BYTES to regular files (those whose path holds PATH-PART, when
//     given), each further write to one fails with ENOSPC, as on a full disk;
//   TB_FAULT_HOLD=PROGRAM:MARKFILE
//     PROGRAM's first write to a regular file creates MARKFILE and waits (60 s at most), so
//     that a test can send it a signal while it works.
// Writes to terminals, pipes and devices pass untouched. PROGRAM is the program's file name.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

extern char* program_invocation_short_name;

namespace {

// The value that `variable` gives this program ("PROGRAM:VALUE" entries), or none.
const char* ForThisProgram(const char* variable, std::string& value) {
  const char* setting = std::getenv(variable);
  if (!setting) return nullptr;
  std::string entries = setting;
  const std::string me = std::string(program_invocation_short_name) + ":";
  std::size_t at = 0;
  while (at <= entries.size()) {
    std::size_t end = entries.find(',', at);
    if (end == std::string::npos) end = entries.size();
    std::string entry = entries.substr(at, end - at);
    if (entry.compare(0, me.size(), me) == 0) {
      value = entry.substr(me.size());
      return value.c_str();
    }
    at = end + 1;
  }
  return nullptr;
}

struct Cut {
  long long bytes = -1;  // none: no cut
  std::string pathPart;
};

const Cut& ThisCut() {
  static const Cut cut = [] {
    Cut c;
    std::string value;
    if (!ForThisProgram("TB_FAULT_WRITE", value)) return c;
    c.bytes = std::atoll(value.c_str());
    if (std::size_t colon = value.find(':'); colon != std::string::npos) c.pathPart = value.substr(colon + 1);
    return c;
  }();
  return cut;
}

bool PathHolds(int fd, const std::string& part) {
  if (part.empty()) return true;
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[4096];
  ssize_t n = ::readlink(link, path, sizeof path - 1);
  if (n < 0) return false;
  path[n] = '\0';
  return std::strstr(path, part.c_str()) != nullptr;
}

std::atomic<long long> written{0};
std::atomic<bool> held{false};

bool IsRegular(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

void HoldOnce() {
  if (held.exchange(true)) return;
  std::string mark;
  if (!ForThisProgram("TB_FAULT_HOLD", mark)) return;
  int fd = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd >= 0) ::close(fd);
  timespec left{60, 0};
  while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

// How many of `n` bytes the write may take: all of them, fewer, or none (-1: ENOSPC).
ssize_t Allowed(int fd, std::size_t n) {
  if (!IsRegular(fd)) return static_cast<ssize_t>(n);
  HoldOnce();
  const Cut& cut = ThisCut();
  if (cut.bytes < 0 || !PathHolds(fd, cut.pathPart)) return static_cast<ssize_t>(n);
  const long long left = cut.bytes - written.load();
  if (left <= 0) {
    errno = ENOSPC;
    return -1;
  }
  const std::size_t take = static_cast<std::size_t>(left) < n ? static_cast<std::size_t>(left) : n;
  written += static_cast<long long>(take);
  return static_cast<ssize_t>(take);
}

template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t n) {
  static auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  ssize_t take = Allowed(fd, n);
  if (take < 0) return -1;
  return real(fd, buffer, static_cast<size_t>(take));
}

extern "C" ssize_t writev(int fd, const struct iovec* parts, int count) {
  static auto real = Next<ssize_t (*)(int, const struct iovec*, int)>("writev");
  std::size_t total = 0;
  for (int i = 0; i < count; ++i) total += parts[i].iov_len;
  ssize_t take = Allowed(fd, total);
  if (take < 0) return -1;
  if (static_cast<std::size_t>(take) == total) return real(fd, parts, count);
  // Cut short: only the first part, as far as the budget goes.
  static auto plain = Next<ssize_t (*)(int, const void*, size_t)>("write");
  return plain(fd, parts[0].iov_base, std::min(parts[0].iov_len, static_cast<std::size_t>(take)));
}
