#pragma once
// Reading as-run logs, plain sequences of 64-byte records. They are read as binary: a 1Ah byte
// is data like any other, never the end of the file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/drives.h"
#include "platform/core/error.h"
#include "record_layouts/asrun_record.h"

namespace tb::asrun {

// The records of B:ASRUN.LOG's bytes for the printout's table (play_counts/kept_asrun_log.h):
// 9 past its 600 records, 62 for a partial last record.
std::vector<Record> SplitRecords(std::string_view bytes);
// Raises 9 when `size` bytes are more than `maxRecords` records; `name` is for the message.
void RequireRoom(std::uintmax_t size, std::size_t maxRecords, const std::string& name);

// Where a log to export or reconcile is read from: B:ASRUN.LOG, or any file by its path (an
// archived log is just a file).
struct LogSource {
  std::filesystem::path path;
  Device device;
  std::string name;  // for messages
};
LogSource MachineLog(const dos::Drives& drives);
// A log by a path the program was given: a relative one lies in the station directory.
LogSource LogAt(const dos::Drives& drives, const std::string& path);

// The most records a log read whole may hold: weeks of a station's busiest days.
inline constexpr std::size_t kMaxLogRecords = 100000;

// A whole log, with no 600-record table. Raises the PC error of the file, 62 for a partial
// last record and 9 past kMaxLogRecords.
std::vector<Record> ReadLog(const LogSource& source);
// The bytes of a whole log, as ReadLog reads them.
std::string ReadLogBytes(const LogSource& source);
// The records of a log's bytes, as ReadLog takes them; `name` is for the messages.
std::vector<Record> SplitLog(std::string_view bytes, const std::string& name);

}  // namespace tb::asrun
