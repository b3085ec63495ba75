#include "records/asrun_log.h"

#include <algorithm>

#include "platform/dos_files.h"
#include "platform/error.h"

namespace tb::asrun {

std::vector<Record> ReadAsRunLog() { return SplitRecords(dos::ReadAll(kLogFile)); }

std::vector<Record> SplitRecords(std::string_view bytes) {
  // Read one record at a time, the table fills before a partial record shows.
  if (bytes.size() > kMaxRecords * kRecordSize) {
    throw Error(err::SubscriptOutOfRange, "more than 600 records in ASRUN.LOG");
  }
  if (bytes.size() % kRecordSize != 0) throw Error(err::InputPastEnd, "ASRUN.LOG");
  std::vector<Record> records(bytes.size() / kRecordSize);
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * kRecordSize), kRecordSize,
                records[i].begin());
  }
  return records;
}

}  // namespace tb::asrun
