/*
 * Writes owner-only files through ReplaceFile and reads an open file's mode and owner to tell who
 * else could have written it.
 */
#include "platform/files/private_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/error.h"
#include "platform/files/file_replacement.h"

namespace tb {

void WritePrivateFile(const std::string& path, std::string_view bytes) {
  ReplaceFile(path, bytes, Device::File, path, 0600);
}

std::optional<OtherWriters> OtherWritersOf(const UniqueFd& fd) {
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return std::nullopt;
  // Root is not counted as foreign.
  return OtherWriters{(info.st_mode & (S_IWGRP | S_IWOTH)) != 0,
                      info.st_uid != ::geteuid() && info.st_uid != 0};
}

}  // namespace tb
