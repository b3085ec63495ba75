/*
 * Works out the date and hash that name a log and converts between them and the archive's file
 * name. Identify hashes all the bytes and takes the date from LogDate, which walks the fixed-size
 * records. ParseArchiveName cannot give back the full identity that ArchiveName was given, as the
 * name holds only the start of the hash.
 */
#include "archive/log_identity.h"

#include <cstdio>

#include "archive/sha256.h"
#include "platform/core/clock.h"
#include "record_layouts/asrun_record.h"

namespace tb::archive {

namespace {

std::string IsoDate(int year, int month, int day) {
  // Room for three ints of any size: 3 x 11 characters, 2 hyphens and the closing zero make 36.
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

bool IsDigits(std::string_view text, std::size_t count, bool hex) {
  if (text.size() != count) return false;
  for (char c : text) {
    bool digit = c >= '0' && c <= '9';
    if (!digit && !(hex && c >= 'a' && c <= 'f')) return false;
  }
  return true;
}

}  // namespace

std::string LogDate(std::string_view bytes, std::time_t modified) {
  // The condition asks for a whole record, so a partial one at the end is not looked at.
  for (std::size_t at = 0; at + asrun::kRecordSize <= bytes.size(); at += asrun::kRecordSize) {
    auto byte = [&](std::size_t offset) { return static_cast<std::uint8_t>(bytes[at + offset]); };
    if (byte(asrun::kKind) != asrun::kDateRecord) continue;
    int month = asrun::BcdValue(byte(asrun::kLogMonth));
    int day = asrun::BcdValue(byte(asrun::kLogDay));
    int year = asrun::BcdValue(byte(asrun::kLogYear));
    // A date record with values out of range does not end the search; a later one may still give
    // the date.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year > 99) continue;
    return IsoDate(asrun::LogYear(year), month, day);
  }
  const DateTime local = LocalTime(modified);
  return IsoDate(local.year, local.month, local.day);
}

LogIdentity Identify(std::string_view bytes, std::time_t modified) {
  return {Sha256Hex(bytes), LogDate(bytes, modified)};
}

std::string ArchiveName(const LogIdentity& id) {
  return "ASRUN-" + id.date + "-" + id.hash.substr(0, kNameHashDigits) + ".LOG";
}

std::optional<NameParts> ParseArchiveName(std::string_view name) {
  // ASRUN- (6), the date (10), "-", the hash (12), ".LOG"
  constexpr std::size_t kLength = 6 + 10 + 1 + kNameHashDigits + 4;
  if (name.size() != kLength || !name.starts_with("ASRUN-") || !name.ends_with(".LOG")) {
    return std::nullopt;
  }
  // The length check above makes these fixed positions valid: in a name of 33 characters the date
  // is at 6 to 15, the hyphen at 16 and the hash at 17 to 28.
  std::string_view date = name.substr(6, 10);
  std::string_view hash = name.substr(17, kNameHashDigits);
  bool dateForm = IsDigits(date.substr(0, 4), 4, false) && date[4] == '-' &&
                  IsDigits(date.substr(5, 2), 2, false) && date[7] == '-' &&
                  IsDigits(date.substr(8, 2), 2, false);
  if (!dateForm || name[16] != '-' || !IsDigits(hash, kNameHashDigits, true)) return std::nullopt;
  return NameParts{std::string(date), std::string(hash)};
}

}  // namespace tb::archive
