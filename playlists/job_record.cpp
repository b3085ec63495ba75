#include "playlists/job_record.h"

#include "days/day_table.h"
#include "platform/core/error.h"
#include "platform/files/dos_files.h"

namespace tb {

namespace {

// More than a day code and its line end; a larger file is no record of the job's.
constexpr std::size_t kRecordLimit = 64;

}  // namespace

DayInHand::DayInHand(const dos::Drives& drives, std::string_view day) : drives_(drives) {
  dos::WriteAll(drives_, kJobRecord, std::string(day) + "\r\n");
}

DayInHand::~DayInHand() { ForgetDayLeftHalfDone(drives_); }

std::optional<std::string> DayLeftHalfDone(const dos::Drives& drives) {
  std::string text;
  try {
    if (!dos::Exists(drives, kJobRecord)) return std::nullopt;
    text = dos::ReadAll(drives, kJobRecord, kRecordLimit);
  } catch (const Error&) {
    return std::nullopt;  // unreadable: nothing is put back on its word
  }
  for (const Day& day : kDays) {
    if (text == std::string(day.code) + "\r\n") return std::string(day.code);
  }
  return std::nullopt;
}

void ForgetDayLeftHalfDone(const dos::Drives& drives) {
  try {
    if (dos::Exists(drives, kJobRecord)) dos::Remove(drives, kJobRecord);
  } catch (const Error&) {
    // A record that stays only makes the next start look for .BAK copies of its day.
  }
}

}  // namespace tb
