/*
 * Keeps the hash of the play count file in a small file of its own: CountsChange adds it to the
 * change that carries the counts, and KeptCountsHash reads it back, accepting one exact form.
 */
#include "play_counts/counts_hash.h"

#include "archive/sha256.h"
#include "platform/core/damaged_file.h"
#include "platform/files/bounded_read.h"
#include "platform/files/folder.h"
#include "play_counts/record_files.h"

namespace tb {

namespace {

constexpr std::size_t kHashDigits = 64;

}  // namespace

void PutCountsHash(const Settings& settings, RecordsChange& change, std::string_view countFile) {
  // The hash is computed before Put runs, so `countFile` may be a view into this same change.
  change.Put(CountsHashPath(settings), archive::Sha256Hex(countFile) + "\r\n");
}

std::optional<std::string> KeptCountsHash(const Settings& settings) {
  const std::filesystem::path path = CountsHashPath(settings);
  if (NothingAt(path)) return std::nullopt;
  auto damaged = [] { return DamagedFile(err::DiskMediaError, kCountsHashName, "it is not one SHA-256"); };
  std::string text;
  try {
    text = ReadRegularFile(path, kHashDigits + 2, Device::File, kCountsHashName);
  } catch (const FileTooLarge&) {
    throw damaged();
  }
  // The first character that is not a lowercase hex digit must be the CR at index 64, so capitals
  // or a short hash are refused.
  if (text.size() != kHashDigits + 2 || !text.ends_with("\r\n") ||
      text.find_first_not_of("0123456789abcdef") != kHashDigits) {
    throw damaged();
  }
  text.resize(kHashDigits);
  return text;
}

RecordsChange CountsChange(const Settings& settings, const PlayCounts& counts) {
  RecordsChange change = CountsChange(settings.drives, counts);
  // Relies on the count file being the first one put into the change; the hash must be of exactly
  // those bytes.
  PutCountsHash(settings, change, change.files().front().second);
  return change;
}

void SavePlayCounts(const Settings& settings, const PlayCounts& counts) {
  CountsChange(settings, counts).Commit(settings);
}

}  // namespace tb
