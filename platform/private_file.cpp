/*
 * Fixes the error policy of two file helpers: a failed read becomes nullopt, while a write's error
 * passes through to the caller.
 */
#include "platform/private_file.h"

#include "platform/bounded_read.h"
#include "platform/error.h"
#include "platform/file_replacement.h"

namespace tb {

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes) {
  try {
    return ReadRegularFile(path, maxBytes, Device::File, path);
  } catch (const Error&) {
    return std::nullopt;
  }
}

void WritePrivateFile(const std::string& path, std::string_view bytes) {
  // Mode 0600 lets only the owner read or write.
  ReplaceFile(path, bytes, Device::File, path, 0600);
}

}  // namespace tb
