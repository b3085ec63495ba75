#pragma once
// Reading as-run logs, plain sequences of 64-byte records. They are read as binary: a 1Ah byte
// is data like any other, never the end of the file.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "archive/log_identity.h"
#include "common/asrun_record.h"
#include "platform/error.h"

namespace tb::asrun {

struct AsRunLog {
  archive::LogIdentity id;
  std::vector<Record> records;
};

// B:ASRUN.LOG for the printout's table, kept in the as-run archive before anything else is
// done with it. Raises 53 for a missing log, 71 when drive B: is not ready, 9 for a log of
// more than 600 records (refused unread), the archive's error when the copy cannot be kept
// (61 for a full disk), then 62 for a partial last record.
AsRunLog ReadAsRunLog();
std::vector<Record> SplitRecords(std::string_view bytes);

// Where a log to export or reconcile is read from: B:ASRUN.LOG, or any file by its path (an
// archived log is just a file).
struct LogSource {
  std::filesystem::path path;
  Device device;
  std::string name;  // for messages
};
LogSource MachineLog();
LogSource LogAt(const std::string& path);

// The most records a log read whole may hold: weeks of a station's busiest days.
inline constexpr std::size_t kMaxLogRecords = 100000;

// A whole log, with no 600-record table. Raises the PC error of the file, 62 for a partial
// last record and 9 past kMaxLogRecords.
std::vector<Record> ReadLog(const LogSource& source);
// The records of a log's bytes, as ReadLog takes them; `name` is for the messages.
std::vector<Record> SplitLog(std::string_view bytes, const std::string& name);

}  // namespace tb::asrun
