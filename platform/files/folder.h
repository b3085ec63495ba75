#pragma once
// A folder that a setting names (the as-run archive): made when it is first needed, its
// regular files listed by name.
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace tb {

// Makes the folder when it is missing (not its parents). Raises the PC error of the failure,
// and 75 when the name is taken by something that is not a folder.
void MakeFolder(const std::filesystem::path& folder, const std::string& what);

// The names of the regular files in the folder, sorted; none when it is missing. Links,
// folders and devices are left out.
std::vector<std::string> RegularFileNames(const std::filesystem::path& folder);

// When the file's contents last changed. Raises the PC error of the failure.
std::time_t ModificationTime(const std::filesystem::path& file, const std::string& what);

}  // namespace tb
