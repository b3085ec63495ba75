#pragma once
// Where DOS names lie: a name without a drive in the station directory (the PC's current
// directory), "B:NAME" in the directory standing for drive B: (TB_DRIVE_B).
#include <filesystem>

namespace tb::dos {

struct Drives {
  std::filesystem::path current;
  std::filesystem::path b;
};

// A Linux path as the station directory `station` takes it: a relative one lies in it. The
// station "." is the program's own current directory: the path stays as written.
inline std::filesystem::path InStation(const std::filesystem::path& station,
                                       const std::filesystem::path& path) {
  if (station == "." || path.is_absolute()) return path;
  return station / path;
}

}  // namespace tb::dos
