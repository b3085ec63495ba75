/*
 * Builds and reads playlist records as plain 64-byte strings. A writer starts from RecordTemplate
 * and overwrites fields in place, each setter keeping the record's length; a reader cuts a file
 * with Records and hands the views to the field functions. Those views point into the file's
 * bytes, which must outlive them.
 */
#include "record_layouts/playlist_record.h"

namespace tb::playlist {

// Each ten moves up from 10 to 16, hence the 6: 45 gives 45 + 24 = 69, which is 45h.
std::uint8_t PackedBcd(int v) { return static_cast<std::uint8_t>(v + 6 * (v / 10)); }

std::optional<int> FromPackedBcd(std::uint8_t b) {
  if ((b >> 4) > 9 || (b & 0x0F) > 9) return std::nullopt;
  return BcdValue(b);
}

std::string ListFileName(char letter, std::string_view day) {
  return std::string(1, letter) + "-" + std::string(day) + ".LST";
}

std::string RecordTemplate() {
  std::string record(kPlaylistRecordSize, static_cast<char>(kNone));
  record.replace(kNumber, kNumberLength, kNumberLength, ' ');
  return record;
}

void SetNumber(std::string& record, int n) {
  // A number longer than the field keeps its leading digits; a shorter one is padded, so no old
  // digit stays behind.
  std::string digits = std::to_string(n).substr(0, kNumberLength);
  digits.resize(kNumberLength, ' ');
  record.replace(kNumber, kNumberLength, digits);
}

void SetClock(std::string& record, std::size_t at, const BcdTime& c) {
  record[at] = 0;
  record[at + 1] = static_cast<char>(PackedBcd(c.seconds));
  record[at + 2] = static_cast<char>(PackedBcd(c.minutes));
  record[at + 3] = static_cast<char>(PackedBcd(c.hours));
}

std::vector<std::string_view> Records(std::string_view file) {
  std::vector<std::string_view> records;
  for (std::size_t at = 0; at + kPlaylistRecordSize <= file.size(); at += kPlaylistRecordSize)
    records.push_back(file.substr(at, kPlaylistRecordSize));
  return records;
}

int Number(std::string_view record) {
  int n = 0;
  for (char c : record.substr(kNumber, kNumberLength)) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::optional<BcdTime> ClockAt(std::string_view record, std::size_t at) {
  const auto seconds = FromPackedBcd(Byte(record, at + 1));
  const auto minutes = FromPackedBcd(Byte(record, at + 2));
  const auto hours = FromPackedBcd(Byte(record, at + 3));
  // One bad byte voids the whole time, so a field still FFh from the template reads as nullopt.
  if (!seconds || !minutes || !hours) return std::nullopt;
  return BcdTime{*hours, *minutes, *seconds};
}

std::string_view Title(std::string_view record) { return record.substr(kTitle, kTitleLength); }

std::string_view CartIdField(std::string_view record) {
  return record.substr(kCartId, kCartIdLength);
}

std::string CartId(std::string_view record) {
  std::string id(CartIdField(record));
  // For a blank field the search gives npos, and npos + 1 wraps to 0, so everything is erased and
  // the ID is empty.
  id.erase(id.find_last_not_of(' ') + 1);
  return id;
}

}  // namespace tb::playlist
