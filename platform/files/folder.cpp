/*
 * Makes, lists and examines folders through direct system calls. Whether a link is followed
 * depends on the question: lstat looks at the entry itself when a name is taken or listed, stat at
 * what it leads to when a folder is to be used. Some functions raise on failure, while others
 * answer with false, an empty list or a reason in words.
 */
#include "platform/files/folder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/core/error.h"

namespace tb {

void MakeFolder(const std::filesystem::path& folder, const std::string& what) {
  // Trying first and looking afterwards leaves no gap in which another program could make the
  // folder and cause an error here.
  if (::mkdir(folder.c_str(), 0755) == 0) return;
  // Kept because the lstat below may overwrite errno.
  int e = errno;
  struct stat st {};
  if (e == EEXIST && ::lstat(folder.c_str(), &st) == 0) {
    // A link fails this test even when it leads to a folder, since lstat does not follow it.
    if (S_ISDIR(st.st_mode)) return;
    throw Error(err::PathFileAccessError, what + " is not a folder");
  }
  RaiseErrno(e, Device::File, what);
}

bool IsEntryOfType(const std::filesystem::path& folder, const dirent& entry, mode_t type) {
  // The folder's own record of the type spares a stat of each entry (a day archive's folder
  // holds hundreds); a file system that keeps none is asked.
  if (entry.d_type != DT_UNKNOWN) return static_cast<mode_t>(DTTOIF(entry.d_type)) == type;
  struct stat st {};
  return ::lstat((folder / entry.d_name).c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type;
}

std::vector<std::string> RegularFileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  DIR* d = ::opendir(folder.c_str());
  if (!d) return names;
  while (dirent* entry = ::readdir(d)) {
    if (IsEntryOfType(folder, *entry, S_IFREG)) names.push_back(entry->d_name);
  }
  ::closedir(d);
  // readdir gives entries in no particular order.
  std::sort(names.begin(), names.end());
  return names;
}

std::time_t ModificationTime(const std::filesystem::path& file, const std::string& what) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) RaiseErrno(errno, Device::File, what);
  return st.st_mtime;
}

bool IsFolder(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void RequireFolder(const std::filesystem::path& path, int number, const std::string& what) {
  if (!IsFolder(path)) throw Error(number, what + " is no folder");
}

std::string FolderUnwritableReason(const std::filesystem::path& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) {
    return errno == ENOENT ? "does not exist" : "cannot be looked at: " + std::string(std::strerror(errno));
  }
  if (!S_ISDIR(st.st_mode)) return "is not a folder";
  // A new entry needs search permission on the folder as well as write permission.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return "cannot be written in: " + std::string(std::strerror(errno));
  }
  return {};
}

bool NothingAt(const std::filesystem::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

}  // namespace tb
