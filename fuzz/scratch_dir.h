#pragma once
// A fuzz target whose parser writes files writes them on drives of its own: a scratch station
// directory made once per process and removed at its end, drive B: the same directory. The
// current directory stays as it is, since libFuzzer reads and writes its corpus by the paths
// it was given.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/drives.h"

namespace tb::fuzz {

inline const dos::Drives& ScratchDrives() {
  struct Scratch {
    Scratch() : path((std::filesystem::temp_directory_path() / "tb-fuzz.XXXXXX").string()) {
      if (mkdtemp(path.data()) == nullptr) std::abort();
      drives = {path, path};
    }
    ~Scratch() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::string path;
    dos::Drives drives;
  };
  static const Scratch scratch;
  return scratch.drives;
}

}  // namespace tb::fuzz
