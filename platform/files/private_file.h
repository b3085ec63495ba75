#pragma once
// Small private files (the password's hashes) written whole with owner-only access and, read
// back, asked who besides could have written them.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/unique_fd.h"

namespace tb {

// Replaces the file atomically with mode 0600 (platform/files/file_replacement.h): refuses a link or
// a non-regular file in its place (error 75), raises the PC error number on failure and
// leaves the old file.
void WritePrivateFile(const std::string& path, std::string_view bytes);

// Who besides this user could have written an open file.
struct OtherWriters {
  bool groupOrOthers = false;  // its group or everyone may write it
  bool foreignOwner = false;   // it belongs to neither this user nor root
};
// None when the file cannot be asked.
std::optional<OtherWriters> OtherWritersOf(const UniqueFd& fd);

}  // namespace tb
