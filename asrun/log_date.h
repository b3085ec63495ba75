#pragma once
// The date of an as-run log, taken from the last record whose month byte holds a date.
#include <optional>
#include <string>

#include "record_layouts/asrun_record.h"

namespace tb::asrun {

// A log date as decoded: the year is its two digits (91 for 1991).
struct CalendarDay {
  int month = 0, day = 0, year = 0;
};

class LogDate {
 public:
  // Takes the record's date unless its month byte marks it as carrying none.
  void Update(const Record& record);
  // month-day-year, empty before any date ("03-15-91", a year 05h giving "03-15-5").
  const std::string& Plain() const { return plain_; }
  const std::optional<CalendarDay>& Day() const { return day_; }
  // mm-dd-yy, the year as two digits too ("03-15-05"); empty before any date.
  std::string TwoDigitText() const;
  // "Log Date 03-15-91 " and 61 "-" (empty before any date).
  std::string DateLine() const;
  // "- Log Date: 03-15-91" (empty before any date).
  std::string PageHeaderDate() const;

 private:
  std::string plain_;
  std::optional<CalendarDay> day_;
};

}  // namespace tb::asrun
