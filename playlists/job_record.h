#pragma once
// The daily job's own evidence of a day left half done: the record TBUTIL.JOB in the station
// directory, naming the day. The job writes it before its first rename and removes it once the
// day is whole again, copied or put back; only a power cut, or a kill that nothing can catch,
// leaves it behind, and the next start of tbutil then puts back that day alone.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/drives.h"

namespace tb {

inline constexpr std::string_view kJobRecord = "TBUTIL.JOB";

// The record, held while the job may leave the day renamed.
class DayInHand {
 public:
  // Writes the record (the day code and CR LF); raises the file's error, before anything of
  // the day has been touched.
  DayInHand(const dos::Drives& drives, std::string_view day);
  // Removes it, however the job ended: by then the day is whole again.
  ~DayInHand();
  DayInHand(const DayInHand&) = delete;
  DayInHand& operator=(const DayInHand&) = delete;

 private:
  const dos::Drives& drives_;
};

// The day a record left behind names; none without a record, or with one that names no day.
std::optional<std::string> DayLeftHalfDone(const dos::Drives& drives);

// Removes a record left behind once its day has been seen to.
void ForgetDayLeftHalfDone(const dos::Drives& drives);

}  // namespace tb
