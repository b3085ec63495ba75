#pragma once
// Writing a file's new contents so that a crash leaves the old contents or the new, never a
// part: a temporary file beside it, flushed, renamed over it, and the directory flushed.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace tb {

// Writes all of `bytes`, again after interruptions; raises the PC error for `device`.
void WriteFully(int fd, std::string_view bytes, Device device, const std::string& what);

// Writes `bytes` into the open temporary file `fd` and renames it over `target`. On any
// failure the temporary file is removed and the PC error for `device` raised (`what` names
// the file in it); the old file stays as it was.
void CommitReplacement(int fd, const std::filesystem::path& temp,
                       const std::filesystem::path& target, std::string_view bytes,
                       Device device, const std::string& what);

}  // namespace tb
