/*
 * Reads an as-run log as bytes and cuts it into 64-byte records. ReadLog joins the two steps,
 * ReadLogBytes and SplitLog, for a source such as MachineLog or LogAt makes; SplitRecords only
 * cuts, under the limit of the printout. Size is checked before cutting, so a log that is too long
 * and also ends in a partial record raises the error for too many records.
 */
#include "asrun/asrun_log.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/files/bounded_read.h"
#include "platform/files/dos_files.h"

namespace tb::asrun {

namespace {

std::vector<Record> Split(std::string_view bytes, const std::string& name) {
  // 130 bytes are two records and 2 bytes over, reported as 2 of 64 bytes. An empty log gives no
  // records and no error.
  if (bytes.size() % kRecordSize != 0) {
    throw Error(err::InputPastEnd, name + " ends in a partial record (" +
                                       std::to_string(bytes.size() % kRecordSize) + " of 64 bytes)");
  }
  std::vector<Record> records(bytes.size() / kRecordSize);
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * kRecordSize), kRecordSize,
                records[i].begin());
  }
  return records;
}

}  // namespace

void RequireRoom(std::uintmax_t size, std::size_t maxRecords, const std::string& name) {
  // The limit itself still passes: for 600 records, 38400 bytes are accepted and 38401 raise the
  // error.
  if (size > maxRecords * kRecordSize) {
    throw Error(err::SubscriptOutOfRange,
                "more than " + std::to_string(maxRecords) + " records in " + name);
  }
}

std::vector<Record> SplitRecords(std::string_view bytes) {
  RequireRoom(bytes.size(), kMaxRecords, "ASRUN.LOG");
  return Split(bytes, "ASRUN.LOG");
}

LogSource MachineLog(const dos::Drives& drives) {
  return {dos::Resolve(drives, kLogFile), Device::DriveB, kLogFile};
}

LogSource LogAt(const dos::Drives& drives, const std::string& path) {
  return {dos::InStation(drives.current, path), Device::File, path};
}

std::vector<Record> ReadLog(const LogSource& source) {
  return SplitLog(ReadLogBytes(source), source.name);
}

std::string ReadLogBytes(const LogSource& source) {
  std::string bytes;
  try {
    bytes = ReadRegularFile(source.path, kMaxLogRecords * kRecordSize, source.device, source.name);
  } catch (const FileTooLarge&) {
    // Turns the refused read into error 9. One byte past the limit makes RequireRoom throw every
    // time, so the empty bytes are not returned after a refusal.
    RequireRoom(kMaxLogRecords * kRecordSize + 1, kMaxLogRecords, source.name);
  }
  return bytes;
}

std::vector<Record> SplitLog(std::string_view bytes, const std::string& name) {
  RequireRoom(bytes.size(), kMaxLogRecords, name);
  return Split(bytes, name);
}

}  // namespace tb::asrun
