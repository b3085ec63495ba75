#pragma once
// Reading B:ASRUN.LOG, a plain sequence of 64-byte records. It is read as binary: a 1Ah byte is
// data like any other, never the end of the file.
#include <string_view>
#include <vector>

#include "records/asrun_record.h"

namespace tb::asrun {

// Raises 53 for a missing log, 71 when drive B: is not ready, 62 for a partial last record and
// 9 for a log of more than 600 records.
std::vector<Record> ReadAsRunLog();
std::vector<Record> SplitRecords(std::string_view bytes);

}  // namespace tb::asrun
