/*
 * Writes new contents to a temporary file in the target's directory and gives it its real name by
 * a rename. A FileReplacement is open for writing until Finish flushes and closes it; Place or
 * CommitAsNew then names it. An empty temp_ means that nothing is left to rename or remove. A
 * failed write, flush or rename ends in Discard, so the temporary file is gone before the
 * exception leaves. The free functions at the end run this course for one file, a set, or the
 * first free name.
 */
#include "platform/files/file_replacement.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/core/write_bytes.h"

namespace tb {

namespace {

constexpr int kNameAttempts = 64;

// Twelve characters from 62: nobody can prepare a file or a link under the name in advance.
std::string UnpredictableSuffix() {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[12];
  std::size_t got = 0;
  // getrandom can be interrupted by a signal or give fewer bytes than asked.
  while (got < sizeof random) {
    ssize_t n = ::getrandom(random + got, sizeof random - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      RaiseErrno(errno, Device::File, "random name");
    }
    got += static_cast<std::size_t>(n);
  }
  std::string suffix;
  // sizeof counts the closing null, hence the minus one: a byte of 200 gives 200 % 62 = 14, the
  // letter O.
  for (unsigned char r : random) suffix += kAlphabet[r % (sizeof kAlphabet - 1)];
  return suffix;
}

std::filesystem::path DirectoryOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// Reports neither a failed open nor a failed fsync: the callers come here after the rename, when
// the new file already has its name.
void FlushDirectory(const std::filesystem::path& dir) {
  UniqueFd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.IsOpen()) ::fsync(dirFd.Get());
}

}  // namespace

void WriteFully(int fd, std::string_view bytes, Device device, const std::string& what) {
  if (int e = WriteBytes(fd, bytes)) RaiseErrno(e, device, what);
}

std::optional<std::string> NonRegularKind(mode_t mode) {
  switch (mode & S_IFMT) {
    case S_IFREG: return std::nullopt;
    case S_IFLNK: return "a symbolic link";
    case S_IFDIR: return "a directory";
    case S_IFIFO: return "a FIFO";
    case S_IFSOCK: return "a socket";
    default: return "a device";
  }
}

std::optional<std::string> NonRegularKindAt(const std::filesystem::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  return NonRegularKind(st.st_mode);
}

void RequireRegularTarget(const std::filesystem::path& target, const std::string& what) {
  if (std::optional<std::string> kind = NonRegularKindAt(target)) {
    throw FileRefused(what + " is " + *kind + ", not a regular file: not written");
  }
}

FileReplacement::FileReplacement(std::filesystem::path target, Device device, std::string what,
                                 std::optional<mode_t> mode)
    : target_(std::move(target)), device_(device), what_(std::move(what)) {
  RequireRegularTarget(target_, what_);
  struct stat old {};
  bool replacing = ::stat(target_.c_str(), &old) == 0;
  std::optional<mode_t> finalMode = mode;
  // Keeps the permission, set-id and sticky bits without the file type: 0100640 gives 0640.
  if (!finalMode && replacing) finalMode = old.st_mode & 07777;
  const std::string base = "." + target_.filename().string() + ".";
  for (int attempt = 0; !fd_.IsOpen(); ++attempt) {
    temp_ = DirectoryOf(target_) / (base + UnpredictableSuffix());
    // O_EXCL makes a taken name fail with EEXIST, the one error worth another name. When a final
    // mode is known the file starts as 0600, so that it is not open to others before fchmod.
    fd_.Reset(::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     finalMode ? 0600 : 0644));
    if (!fd_.IsOpen() && (errno != EEXIST || attempt + 1 == kNameAttempts)) {
      RaiseErrno(errno, device_, what_);
    }
  }
  // The umask cuts the mode given to open but not fchmod's. No destructor runs when a constructor
  // throws, so Fail must remove the file.
  if (finalMode && ::fchmod(fd_.Get(), *finalMode) != 0) Fail(errno);
}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : target_(std::move(other.target_)),
      temp_(std::move(other.temp_)),
      device_(other.device_),
      what_(std::move(other.what_)),
      fd_(std::move(other.fd_)),
      finished_(other.finished_) {
  // A moved-from path may keep its text; the other's destructor would then unlink the file that
  // now belongs here.
  other.temp_.clear();
}

FileReplacement::~FileReplacement() { Discard(); }

// Takes the error as a value because the close and unlink in Discard may change errno.
void FileReplacement::Fail(int errnoValue) {
  Discard();
  RaiseErrno(errnoValue, device_, what_);
}

void FileReplacement::Write(std::string_view bytes) {
  if (!fd_.IsOpen()) throw Error(err::BadFileNameOrNumber, what_);
  try {
    WriteFully(fd_.Get(), bytes, device_, what_);
  } catch (...) {
    Discard();
    throw;
  }
}

void FileReplacement::StartFlush() {
  // Offset 0 with length 0 covers the file to its end. The result is not needed: the fsync in
  // Finish decides.
  if (fd_.IsOpen() && !finished_) ::sync_file_range(fd_.Get(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

void FileReplacement::Finish() {
  // Tells a file closed in good order from a discarded one, whose descriptor is closed too but
  // which must raise.
  if (finished_) return;
  if (!fd_.IsOpen()) throw Error(err::BadFileNameOrNumber, what_);
  if (::fsync(fd_.Get()) != 0) Fail(errno);
  if (int e = fd_.Close()) Fail(e);
  finished_ = true;
}

void FileReplacement::Commit() {
  Place();
  FlushDirectoryOf(target_);
}

void FileReplacement::Place() {
  // Empty after a rename or a Discard, so a second commit raises.
  if (temp_.empty()) throw Error(err::BadFileNameOrNumber, what_);
  Finish();
  try {
    RequireRegularTarget(target_, what_);  // nothing may have taken its place since
  } catch (...) {
    Discard();
    throw;
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) Fail(errno);
  temp_.clear();
}

void FlushDirectoryOf(const std::filesystem::path& target) {
  FlushDirectory(DirectoryOf(target));
}

bool FileReplacement::CommitAsNew(const std::filesystem::path& name) {
  if (temp_.empty()) throw Error(err::BadFileNameOrNumber, what_);
  Finish();
  if (::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) != 0) {
    // A file system that cannot rename without replacing can still link without replacing.
    if (errno != EINVAL || ::link(temp_.c_str(), name.c_str()) != 0) {
      // errno is from renameat2, or from link when that was tried. temp_ stays set for the next
      // name, and Finish then returns at once.
      if (errno == EEXIST) return false;
      Fail(errno);
    }
    ::unlink(temp_.c_str());
  }
  temp_.clear();
  FlushDirectory(DirectoryOf(name));
  return true;
}

void FileReplacement::Discard() {
  fd_.Reset();
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

// Every file flushed before any is renamed, and each directory flushed once after the renames:
// as safe as committing them one by one, with a flush of the directory for the whole set.
void CommitTogether(std::vector<FileReplacement>& files) {
  for (FileReplacement& file : files) file.Finish();
  // A link or a FIFO that took a name meanwhile stops the set before any of it is in place.
  for (const FileReplacement& file : files) RequireRegularTarget(file.target(), file.what());
  // Holds one target for each directory: a/x, a/y and b/z leave a/x and b/z, so two flushes.
  std::vector<std::filesystem::path> placed;
  for (FileReplacement& file : files) {
    file.Place();
    const std::filesystem::path directory = DirectoryOf(file.target());
    if (std::none_of(placed.begin(), placed.end(), [&](const std::filesystem::path& p) {
          return DirectoryOf(p) == directory;
        })) {
      placed.push_back(file.target());
    }
  }
  for (const std::filesystem::path& target : placed) FlushDirectoryOf(target);
}

void ReplaceFile(const std::filesystem::path& target, std::string_view bytes, Device device,
                 const std::string& what, std::optional<mode_t> mode) {
  FileReplacement file(target, device, what, mode);
  file.Write(bytes);
  file.Commit();
}

std::filesystem::path WriteNewFile(const std::filesystem::path& dir,
                                   const std::function<std::string(int)>& nameFor, int tries,
                                   std::string_view bytes, Device device, const std::string& what) {
  // The first name serves here to put the temporary file in dir; the loop below settles the final
  // one.
  FileReplacement file(dir / nameFor(1), device, what);
  file.Write(bytes);
  for (int n = 1; n <= tries; ++n) {
    const std::filesystem::path name = dir / nameFor(n);
    if (file.CommitAsNew(name)) return name;
  }
  // The exception destroys `file`, whose destructor removes the temporary file.
  throw Error(err::FileAlreadyExists, what);
}

}  // namespace tb
