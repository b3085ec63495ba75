#include "platform/files/private_file.h"

#include "platform/core/error.h"
#include "platform/files/bounded_read.h"
#include "platform/files/file_replacement.h"

namespace tb {

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes) {
  try {
    return ReadRegularFile(path, maxBytes, Device::File, path);
  } catch (const Error&) {
    return std::nullopt;
  }
}

void WritePrivateFile(const std::string& path, std::string_view bytes) {
  ReplaceFile(path, bytes, Device::File, path, 0600);
}

}  // namespace tb
