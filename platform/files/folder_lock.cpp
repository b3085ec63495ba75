/*
 * Serializes writers with a lock on a file inside the folder, and supplies the renames, removals,
 * listing and flush for changing it. The helpers neither take nor check the lock: a caller keeps a
 * FolderLock alive around the whole change.
 */
#include "platform/files/folder_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/core/error.h"
#include "platform/files/folder.h"

namespace tb {

FolderLock::FolderLock(const std::filesystem::path& folder, const std::string& lockName) {
  const std::filesystem::path path = folder / lockName;
  // O_NOFOLLOW makes a link under the lock's name an error instead of locking a file elsewhere.
  // The file is not removed afterwards, so that later programs lock the same one.
  fd_.Reset(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
  if (!fd_.IsOpen()) RaiseErrno(errno, Device::File, lockName);
  // The wait has no time limit; a signal only starts it again.
  while (::flock(fd_.Get(), LOCK_EX) != 0) {
    if (errno != EINTR) RaiseErrno(errno, Device::File, lockName);
  }
}

bool RenameIfFree(const std::filesystem::path& from, const std::filesystem::path& to,
                  const std::string& what) {
  // The kernel checks and renames in one step, so no other program can take the name in between.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno == EEXIST) return false;
  RaiseErrno(errno, Device::File, what);
}

void RemoveIfPresent(const std::filesystem::path& path, const std::string& what) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) RaiseErrno(errno, Device::File, what);
}

void RemoveEmptyFolder(const std::filesystem::path& folder, const std::string& what) {
  // rmdir refuses a folder that still has entries, and that raises.
  if (::rmdir(folder.c_str()) != 0 && errno != ENOENT) RaiseErrno(errno, Device::File, what);
}

std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  DIR* d = ::opendir(folder.c_str());
  if (!d) return names;
  while (dirent* entry = ::readdir(d)) {
    std::string name = entry->d_name;
    // Both are folders themselves and would pass the type test.
    if (name == "." || name == "..") continue;
    if (IsEntryOfType(folder, *entry, S_IFDIR)) names.push_back(name);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

void SyncFolder(const std::filesystem::path& folder, const std::string& what) {
  UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.IsOpen() || ::fsync(fd.Get()) != 0) RaiseErrno(errno, Device::File, what);
}

}  // namespace tb
