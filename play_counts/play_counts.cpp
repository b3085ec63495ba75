/*
 * Turns the text of a play-count file into a fixed array of 16-bit counts and back. Position is
 * the only key: line n of the text belongs to cassette 999 + n, so reading insists on one line for
 * every cassette. Saving goes through a RecordsChange that pairs the new text with the bytes the
 * file held until then, so the backup comes from the disk and not from the counts in memory.
 */
#include "play_counts/play_counts.h"

#include <limits>

#include "numbers/number_form.h"
#include "numbers/numeric_value.h"
#include "platform/core/damaged_file.h"
#include "platform/core/error.h"
#include "platform/files/dos_files.h"
#include "platform/files/text_lines.h"
#include "numbers/counted.h"

namespace tb {

namespace {

// Far beyond any count file, short of an unbounded read.
constexpr std::size_t kPlayCountFileLimit = std::size_t{1} << 20;

std::int16_t CountFromValue(double value) {
  // A count line past the 16-bit range is kept at its end rather than failing the load.
  double rounded = RoundHalfEven(value);
  // The limits are tested on the double, before the cast, because converting a double outside the
  // 16-bit range is undefined: 40000 comes back as 32767.
  if (rounded > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (rounded < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(rounded);
}

}  // namespace

// Get, Set and AddPlay all index through here, so a bad number throws before the array is touched;
// 1000 gives 0 and 9999 gives 8999.
std::size_t PlayCounts::Index(int cassette) {
  if (cassette < kFirstCassette || cassette > kLastCassette) {
    throw Error(err::SubscriptOutOfRange, "cassette " + std::to_string(cassette));
  }
  return static_cast<std::size_t>(cassette - kFirstCassette);
}

int PlayCounts::Get(int cassette) const { return counts_[Index(cassette)]; }

void PlayCounts::Set(int cassette, int count) { counts_[Index(cassette)] = CountFromValue(count); }

void PlayCounts::AddPlay(int cassette) {
  std::int16_t& count = counts_[Index(cassette)];
  if (count < std::numeric_limits<std::int16_t>::max()) ++count;
}

std::string PlayCountFileText(const PlayCounts& counts) {
  std::string text;
  // Only a starting size; longer counts make the string grow.
  text.reserve(kCassetteCount * 5);
  for (int cassette = kFirstCassette; cassette <= kLastCassette; ++cassette) {
    text += NumberForm(counts.Get(cassette));
    text += "\r\n";
  }
  return text;
}

PlayCounts ParsePlayCountText(std::string_view text, const std::string& file) {
  auto damaged = [&](int number, const std::string& problem) {
    return DamagedFile(number, file, problem);
  };
  PlayCounts counts;
  std::size_t at = 0;
  int lines = 0;
  while (at < text.size()) {
    std::string_view line = NextLine(text, at);
    ++lines;
    // Unlike other text files, cassette.rpt is damaged by a Ctrl-Z: it never ends early.
    if (line.find(kCtrlZ) != std::string_view::npos) {
      throw damaged(err::InputPastEnd, "a 1Ah byte on line " + std::to_string(lines));
    }
    if (lines > kCassetteCount) throw damaged(err::SubscriptOutOfRange, "over 9000 lines");
    counts.Set(kFirstCassette + lines - 1, CountFromValue(NumericValue(line)));
  }
  if (lines < kCassetteCount) {
    throw damaged(err::InputPastEnd, Counted(lines, "line") + ", not 9000");
  }
  return counts;
}

PlayCounts ReadPlayCountFile(const dos::Drives& drives, const std::string& file) {
  std::string text;
  try {
    // The size limit cuts in before any line is counted, and its exception is turned into the same
    // error number that too many lines raise.
    text = dos::ReadAll(drives, file, kPlayCountFileLimit);
  } catch (const FileTooLarge&) {
    throw DamagedFile(err::SubscriptOutOfRange, file, "far over 9000 lines");
  }
  return ParsePlayCountText(text, file);
}

RecordsChange CountsChange(const dos::Drives& drives, const PlayCounts& counts) {
  RecordsChange change;
  std::filesystem::path current = dos::Resolve(drives, kPlayCountFile);
  // The order of the Put calls is the order in which the files are replaced. The old bytes for the
  // backup are read below while the change is still being built, so they are the previous
  // generation even though cassette.rpt is replaced first.
  change.Put(current, PlayCountFileText(counts));
  if (dos::Exists(drives, kPlayCountFile)) {
    change.Put(dos::Resolve(drives, kPreviousCountFile),
               dos::ReadAll(drives, kPlayCountFile, kPlayCountFileLimit));
  }
  return change;
}

void SavePlayCounts(const dos::Drives& drives, const PlayCounts& counts) {
  CountsChange(drives, counts).Commit(drives);
}

}  // namespace tb
