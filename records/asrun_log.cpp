#include "records/asrun_log.h"

#include <algorithm>

#include "platform/dos_files.h"
#include "platform/error.h"

namespace tb::asrun {

namespace {

// Record by record, the table would be full before a partial record at the end showed.
void RequireRoom(std::uintmax_t size) {
  if (size > kMaxRecords * kRecordSize) {
    throw Error(err::SubscriptOutOfRange, "more than 600 records in ASRUN.LOG");
  }
}

}  // namespace

std::vector<Record> ReadAsRunLog() {
  // An oversized file is refused before it is read into memory.
  RequireRoom(dos::FileSize(kLogFile));
  return SplitRecords(dos::ReadAll(kLogFile));
}

std::vector<Record> SplitRecords(std::string_view bytes) {
  RequireRoom(bytes.size());
  if (bytes.size() % kRecordSize != 0) throw Error(err::InputPastEnd, "ASRUN.LOG");
  std::vector<Record> records(bytes.size() / kRecordSize);
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * kRecordSize), kRecordSize,
                records[i].begin());
  }
  return records;
}

}  // namespace tb::asrun
