/*
 * Holds the date in force while a log's records pass through Update, and words it for headings and
 * CSV rows.
 */
#include "asrun/log_date.h"

#include "asrun/asrun_fields.h"

namespace tb::asrun {

void LogDate::Update(const Record& record) {
  int month = BcdValue(record[kLogMonth]);
  // Returning before either field changes keeps day_ and plain_ in step, both still on the earlier
  // date.
  if (month >= kAbsent) return;
  day_ = CalendarDay{month, BcdValue(record[kLogDay]), BcdValue(record[kLogYear])};
  plain_ = TwoDigits(month) + "-" + TwoDigits(day_->day) + "-" + std::to_string(day_->year);
}

std::string LogDate::TwoDigitText() const {
  if (!day_) return "";
  return TwoDigits(day_->month) + "-" + TwoDigits(day_->day) + "-" + TwoDigits(day_->year);
}

std::string LogDate::DateLine() const {
  return plain_.empty() ? "" : "Log Date " + plain_ + " " + std::string(61, '-');
}

std::string LogDate::PageHeaderDate() const {
  return plain_.empty() ? "" : "- Log Date: " + plain_;
}

}  // namespace tb::asrun
