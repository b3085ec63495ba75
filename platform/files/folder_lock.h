#pragma once
// One writer at a time in a folder that several programs change (the day archive): an
// exclusive lock on a lock file in it, held while the object lives and let go by the system
// if the program dies.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/unique_fd.h"

namespace tb {

class FolderLock {
 public:
  // Waits for the lock on `folder`/`lockName`, creating the file when missing. Raises the PC
  // error of the failure.
  FolderLock(const std::filesystem::path& folder, const std::string& lockName);

 private:
  UniqueFd fd_;
};

// Renames a file or folder within one file system, replacing nothing: false when something
// already has the new name. Raises the PC error of any other failure.
bool RenameIfFree(const std::filesystem::path& from, const std::filesystem::path& to,
                  const std::string& what);

// Removes a file; nothing when it is not there. Raises the PC error of any other failure.
void RemoveIfPresent(const std::filesystem::path& path, const std::string& what);

// Removes an empty folder; nothing when it is not there. Raises the PC error otherwise.
void RemoveEmptyFolder(const std::filesystem::path& folder, const std::string& what);

// The names of the folders in `folder`, sorted; none when it is missing.
std::vector<std::string> FolderNames(const std::filesystem::path& folder);

// Flushes a folder's entries (a rename or a removal in it) to the disk.
void SyncFolder(const std::filesystem::path& folder, const std::string& what);

}  // namespace tb
