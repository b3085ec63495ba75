/*
 * Keeps the latest log date as text for the headings, which stay empty until a record supplies
 * one.
 */
#include "records/log_date.h"

#include "records/asrun_fields.h"

namespace tb::asrun {

void LogDate::Update(const Record& record) {
  int month = BcdValue(record[kLogMonth]);
  // Play records come through here too; one without a date leaves the earlier date standing.
  if (month >= kAbsent) return;
  plain_ = TwoDigits(month) + "-" + TwoDigits(BcdValue(record[kLogDay])) + "-" +
           std::to_string(BcdValue(record[kLogYear]));
}

std::string LogDate::DateLine() const {
  return plain_.empty() ? "" : "Log Date " + plain_ + " " + std::string(61, '-');
}

std::string LogDate::PageHeaderDate() const {
  return plain_.empty() ? "" : "- Log Date: " + plain_;
}

}  // namespace tb::asrun
