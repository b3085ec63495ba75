#pragma once
// The as-run archive: a copy of every as-run log the station has seen, each stored once under
// its date and hash, beside the ledger of the logs counted (archive/ledger.h). Its folder is
// the setting TB_ARCHIVE.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/log_identity.h"
#include "platform/core/settings.h"
#include "platform/files/bounded_read.h"

namespace tb::archive {

// Stores the bytes under ArchiveName(id), written whole or not at all, unless a copy with the
// same bytes is there already; the folder is made when missing. Returns the copy's name.
// Raises the error of the failure (61 for a full disk).
std::string Keep(const std::filesystem::path& folder, std::string_view bytes,
                 const LogIdentity& id);

struct KeptLog {
  std::string bytes;
  LogIdentity id;
  std::string name;  // of the copy in the archive
};

// Reads B:ASRUN.LOG (at most `limit` bytes) and keeps it; the modification time dates a log
// without a date record. Raises the errors of the read (53, 71) and of Keep.
KeptLog KeepDriveBLog(const Settings& settings, std::size_t limit = kDefaultReadLimit);
// The same when drive B: holds an as-run log; nothing otherwise (no disk, no log).
void KeepDriveBLogIfPresent(const Settings& settings);

struct ArchivedLog {
  std::string name;
  NameParts parts;
};

// The copies in the archive, in name order (so by date); other files are left out.
std::vector<ArchivedLog> ArchivedLogs(const std::filesystem::path& folder);

std::string ReadArchived(const std::filesystem::path& folder, const std::string& name);

// The bytes of the copy of the log with that SHA-256; nothing when no copy holds them.
std::optional<std::string> ReadArchivedLog(const std::filesystem::path& folder,
                                           const std::string& hash);

}  // namespace tb::archive
