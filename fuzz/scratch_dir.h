#pragma once
// A fuzz target whose parser writes files writes them on a drive B: of its own: a scratch
// directory made once per process and removed at its end. The current directory stays as it
// is, since libFuzzer reads and writes its corpus by the paths it was given.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tb::fuzz {

inline void UseScratchDriveB() {
  struct Scratch {
    Scratch() : path((std::filesystem::temp_directory_path() / "tb-fuzz.XXXXXX").string()) {
      if (mkdtemp(path.data()) == nullptr || setenv("TB_DRIVE_B", path.c_str(), 1) != 0) {
        std::abort();
      }
    }
    ~Scratch() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
    std::string path;
  };
  static const Scratch scratch;
}

}  // namespace tb::fuzz
