#pragma once
// A folder that a setting names (the as-run archive, a pdf: printer): made when it is first
// needed, its regular files listed by name, whether it stands, whether a name in it is free.
#include <sys/types.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

struct dirent;

namespace tb {

// Makes the folder when it is missing (not its parents). Raises the PC error of the failure,
// and 75 when the name is taken by something that is not a folder.
void MakeFolder(const std::filesystem::path& folder, const std::string& what);

// The names of the regular files in the folder, sorted; none when it is missing. Links,
// folders and devices are left out.
std::vector<std::string> RegularFileNames(const std::filesystem::path& folder);

// Whether an entry that readdir gave of the folder is of the type (S_IFDIR, S_IFREG), the
// entry itself, not what a link names.
bool IsEntryOfType(const std::filesystem::path& folder, const dirent& entry, mode_t type);

// When the file's contents last changed. Raises the PC error of the failure.
std::time_t ModificationTime(const std::filesystem::path& file, const std::string& what);

// A folder stands at the path (a link to one counts).
bool IsFolder(const std::filesystem::path& path);

// An output folder is named, never made on a guess: raises `number` with "<what> is no
// folder" unless a folder stands at the path.
void RequireFolder(const std::filesystem::path& path, int number, const std::string& what);

// Why no new file can be written in the folder ("does not exist", "is not a folder", "cannot
// be written in: Permission denied"); empty when one can.
std::string FolderUnwritableReason(const std::filesystem::path& folder);

// Nothing at all stands at the path, not even a link that leads nowhere; a path that cannot
// be looked at for another reason (no permission, a file where a folder should be) is not
// free.
bool NothingAt(const std::filesystem::path& path);

}  // namespace tb
