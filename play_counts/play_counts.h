#pragma once
// The play count of every cassette 1000 to 9999, and the file cassette.rpt that keeps them:
// one count line per cassette in ascending order, each the count in the number-print form and
// CR LF, 9,000 lines in all.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/drives.h"
#include "play_counts/records_change.h"

namespace tb {

inline constexpr int kFirstCassette = 1000;
inline constexpr int kLastCassette = 9999;
inline constexpr int kCassetteCount = kLastCassette - kFirstCassette + 1;
inline constexpr const char* kPlayCountFile = "cassette.rpt";
// The generation before the last save.
inline constexpr const char* kPreviousCountFile = "cassette.bak";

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

// The counts of a play-count file's text, which must be 9,000 count lines: each line read as
// its numeric value (blanks skipped, the longest leading number, 0 for a line without one),
// rounded and kept within the 16-bit range. A file whose rewrite would lose counts raises
// DamagedFile naming `file`: 62 for a file that ends early (fewer lines, or a 1Ah byte), 9 for
// more than 9,000 lines.
PlayCounts ParsePlayCountText(std::string_view text, const std::string& file);

// Reads and checks cassette.rpt (or, given its name, cassette.bak).
PlayCounts ReadPlayCountFile(const dos::Drives& drives, const std::string& file = kPlayCountFile);

// The change that saves the counts: cassette.rpt replaced first, then its contents until now
// kept as cassette.bak (when there was a cassette.rpt).
RecordsChange CountsChange(const dos::Drives& drives, const PlayCounts& counts);

// Commits CountsChange: a failure at any point leaves the old files or the new.
void SavePlayCounts(const dos::Drives& drives, const PlayCounts& counts);

}  // namespace tb
