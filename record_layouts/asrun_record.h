#pragma once
// The TapeBank's as-run record: 64 bytes, a date record (kind F0h) or a play record. The
// scheduled time, cassette number and title sit where a playlist record keeps them. Header
// only: the TapeBank simulator writes the same layout.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "record_layouts/playlist_record.h"

namespace tb::asrun {

inline constexpr std::size_t kRecordSize = 64;
inline constexpr std::size_t kMaxRecords = 600;
inline constexpr const char* kLogFile = "B:ASRUN.LOG";

using Record = std::array<std::uint8_t, kRecordSize>;

inline constexpr std::uint8_t kDateRecord = 0xF0;
inline constexpr std::uint8_t kEventKind = 0x00;

// Byte offsets.
inline constexpr std::size_t kKind = 0;
// The scheduled time, cassette number and title are the playlist record's fields.
inline constexpr std::size_t kScheduledSeconds = playlist::kTimeSeconds;  // then minutes, hours
inline constexpr std::size_t kScheduledMinutes = playlist::kTimeMinutes;
inline constexpr std::size_t kScheduledHours = playlist::kTimeHours;
inline constexpr std::size_t kCassette = playlist::kCartId;
inline constexpr std::size_t kCassetteLength = playlist::kCartIdLength;
inline constexpr std::size_t kTitle = playlist::kTitle;
inline constexpr std::size_t kTitleLength = playlist::kTitleLength;
inline constexpr std::size_t kLogDay = 40;  // then month, year (BCD)
inline constexpr std::size_t kLogMonth = 41;
inline constexpr std::size_t kLogYear = 42;
inline constexpr std::size_t kActualSeconds = 44;  // then minutes, hours (BCD)
inline constexpr std::size_t kActualMinutes = 45;
inline constexpr std::size_t kActualHours = 46;
inline constexpr std::size_t kDurationFrames = 47;  // then seconds, minutes, hours (BCD)
inline constexpr std::size_t kDurationSeconds = 48;
inline constexpr std::size_t kDurationMinutes = 49;
inline constexpr std::size_t kDurationHours = 50;
inline constexpr std::size_t kVtr = 51;  // plain 1 to 4
inline constexpr std::size_t kError1 = 55;
inline constexpr std::size_t kError2 = 56;

// Error codes (offsets 55 and 56).
inline constexpr std::uint8_t kNoError = 0xFF;
inline constexpr std::uint8_t kServoUnlock = 0x00;
inline constexpr std::uint8_t kTitleError = 0x11;
inline constexpr std::uint8_t kSkipped = 0x31;
inline constexpr std::uint8_t kEjected = 0x32;
inline constexpr std::uint8_t kOverRide = 0x33;
inline constexpr std::uint8_t kPowerFail = 0x40;

inline constexpr int kFramesPerSecond = 30;
// A time or month byte that decodes to this or more marks the field as absent (FFh gives 165).
inline constexpr int kAbsent = 100;

// The year of a log date's two digits, one rule for every reader of logs: 70-99 are 1970-1999,
// 00-69 2000-2069.
inline constexpr int LogYear(int twoDigits) {
  return twoDigits < 70 ? 2000 + twoDigits : 1900 + twoDigits;
}

// One byte of two decimal digits; a half above 9 gives kAbsent or more.
using playlist::BcdValue;

inline std::string Text(const Record& r, std::size_t offset, std::size_t length) {
  return std::string(reinterpret_cast<const char*>(r.data()) + offset, length);
}

}  // namespace tb::asrun
