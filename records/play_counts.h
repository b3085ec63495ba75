#pragma once
// The play count of every cassette 1000 to 9999, and the file cassette.rpt that keeps them:
// one count line per cassette in ascending order, each the count in the number-print form and
// CR LF, 9,000 lines in all.
#include <array>
#include <cstdint>
#include <string>

#include "shell/app.h"

namespace tb {

inline constexpr int kFirstCassette = 1000;
inline constexpr int kLastCassette = 9999;
inline constexpr int kCassetteCount = kLastCassette - kFirstCassette + 1;
inline constexpr const char* kPlayCountFile = "cassette.rpt";

class PlayCounts {
 public:
  // Raise 9 for a number outside 1000 to 9999.
  int Get(int cassette) const;
  void Set(int cassette, int count);
  // One more play; a count stays at 32,767 rather than wrapping to -32,768.
  void AddPlay(int cassette);
  bool operator==(const PlayCounts&) const = default;

 private:
  static std::size_t Index(int cassette);
  std::array<std::int16_t, kCassetteCount> counts_{};
};

// The whole file as written: 9,000 count lines.
std::string PlayCountFileText(const PlayCounts& counts);

// Reads cassette.rpt; a count line is read as its numeric value, rounded, and kept within the
// 16-bit range. Lines missing at the end count 0; a 9,001st line raises 9.
PlayCounts ReadPlayCountFile();

// Loads the counts under the missing-file trap: a missing cassette.rpt is created with zeros
// and read; any other error ends the program without a message and with the screen as it is.
// Afterwards no trap is installed.
PlayCounts LoadPlayCounts(App& app);

// Replaces cassette.rpt as a whole: a failure at any point leaves the old file or the new.
void SavePlayCounts(const PlayCounts& counts);

}  // namespace tb
