#pragma once
// The 64-byte record of the playlist files (?-<day>.LST) that LISTBLD writes, PICKPRT prints
// from and the TapeBank machine plays: no header, no separators, one record after another.
// FFh marks a field without a value. The as-run records of B:ASRUN.LOG keep the cart ID and
// the title at the same offsets.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

inline constexpr std::size_t kPlaylistRecordSize = 64;

namespace playlist {

// Byte offsets and lengths.
inline constexpr std::size_t kKind = 0;
inline constexpr std::size_t kNumber = 1;  // decimal text, left-aligned, blank-padded
inline constexpr std::size_t kNumberLength = 8;
inline constexpr std::size_t kTime = 12;  // 00h, then seconds, minutes, hours in packed BCD
inline constexpr std::size_t kTimeSeconds = 13;
inline constexpr std::size_t kTimeMinutes = 14;
inline constexpr std::size_t kTimeHours = 15;
inline constexpr std::size_t kCartId = 16;  // four characters of the cart field, four blanks
inline constexpr std::size_t kCartIdLength = 8;
inline constexpr std::size_t kCartIdChars = 4;
inline constexpr std::size_t kTitle = 24;
inline constexpr std::size_t kTitleLength = 16;
inline constexpr std::size_t kDuration = 44;  // same form as the time
inline constexpr std::size_t kDurationSeconds = 45;
inline constexpr std::size_t kDurationMinutes = 46;
inline constexpr std::size_t kDurationHours = 47;
inline constexpr std::size_t kNoDuration = 48;  // 00h with a duration, 01h without

inline constexpr std::uint8_t kEventKind = 0x11;
inline constexpr std::uint8_t kCartKind = 0x00;
inline constexpr std::uint8_t kNone = 0xFF;

// A time or duration of a record.
struct BcdTime {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  bool operator==(const BcdTime&) const = default;
};

// A time of day as seconds since midnight, a duration as its seconds.
inline int InSeconds(const BcdTime& t) { return t.hours * 3600 + t.minutes * 60 + t.seconds; }

// Packed BCD of a two-digit value v (0-99): v + 6 * (v div 10), tens in the high half.
std::uint8_t PackedBcd(int v);
// The one decoder of a packed-BCD byte: ten times its high half plus its low half. A half
// above 9 gives 100 or more, which is how the as-run log tells an absent field.
inline constexpr int BcdValue(std::uint8_t b) { return 10 * (b >> 4) + (b & 0x0F); }
// The value of a packed-BCD byte, or nullopt when a half is not a decimal digit.
std::optional<int> FromPackedBcd(std::uint8_t b);

// A day's playlist file: the list's letter, "-", the day and ".LST" (A-MON.LST).
std::string ListFileName(char letter, std::string_view day);

// Every record starts as this: kind FFh, the number blank, everything else FFh.
std::string RecordTemplate();

// Writes n as the record number (at most 8 digits).
void SetNumber(std::string& record, int n);
// Writes 00h and the three values as packed BCD at kTime or kDuration.
void SetClock(std::string& record, std::size_t at, const BcdTime& c);

// The whole records of a playlist file, in order (a partial record at the end is left out).
std::vector<std::string_view> Records(std::string_view file);

// Reading the fields of one record (a view of 64 bytes).
inline std::uint8_t Byte(std::string_view record, std::size_t at) {
  return static_cast<std::uint8_t>(record[at]);
}
inline bool IsEvent(std::string_view record) { return Byte(record, kKind) == kEventKind; }
inline bool IsCart(std::string_view record) { return Byte(record, kKind) == kCartKind; }
// The record number, 0 when the field holds no digits.
int Number(std::string_view record);
// The time (kTime) or duration (kDuration): nullopt when its bytes are FFh or not BCD.
std::optional<BcdTime> ClockAt(std::string_view record, std::size_t at);
std::string_view Title(std::string_view record);
// Bytes 16-23 as stored (the cart's four characters and four blanks).
std::string_view CartIdField(std::string_view record);
// The cart ID without its trailing blanks ("1234").
std::string CartId(std::string_view record);

}  // namespace playlist
}  // namespace tb
