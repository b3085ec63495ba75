#pragma once
// The files that make up the station's records, where this station's settings place them: those
// a change replaces (cassette.rpt, cassette.bak, TB_USAGE.RPT, the ledger and the hash of the
// counts beside it) and those only the records' programs keep (RECORDS.JNL, RECORDS.LCK). Each
// must be a regular file or missing: a link, a FIFO or a folder under a record's name stops
// every change before anything is written.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/settings.h"

namespace tb {

// The SHA-256 of cassette.rpt as the last change of the records left it, beside the ledger.
inline constexpr const char* kCountsHashName = "COUNTS.SHA";

struct RecordFile {
  std::string name;
  std::filesystem::path path;
};

std::filesystem::path CountsHashPath(const Settings& settings);

// The files a change may replace.
std::vector<RecordFile> ChangedRecordFiles(const Settings& settings);

// Every one, RECORDS.JNL and RECORDS.LCK among them.
std::vector<RecordFile> AllRecordFiles(const Settings& settings);

// "cassette.bak is a FIFO, not a file" for a record file that is not a regular one; nothing
// for a regular file or none.
std::optional<std::string> NotAFile(const RecordFile& file);

// Every record file that is not a regular file, RECORDS.JNL and RECORDS.LCK among them, each
// said as NotAFile says it.
std::vector<std::string> RecordFilesNotFiles(const Settings& settings);

// Raises ExplainedError 75 naming the file when one of `files` is not a regular file.
void RequireFiles(const std::vector<RecordFile>& files);

// The same for every record file.
void RequireRecordFiles(const Settings& settings);

}  // namespace tb
