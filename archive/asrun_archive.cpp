/*
 * Keeps copies of as-run logs in a folder and finds them again by content. A log from drive B: is
 * read, identified by hash and date, and passed to Keep, which reuses a copy with equal bytes or
 * writes a new one. The start of the hash in a file name only narrows the search: both Keep and
 * ReadArchivedLog read a candidate before they rely on it.
 */
#include "archive/asrun_archive.h"

#include "archive/sha256.h"
#include "platform/files/dos_files.h"
#include "platform/files/file_replacement.h"
#include "platform/files/folder.h"
#include "record_layouts/asrun_record.h"

namespace tb::archive {

namespace {

bool Holds(const std::filesystem::path& folder, const std::string& name, std::string_view bytes) {
  try {
    return ReadArchived(folder, name) == bytes;
  } catch (const Error&) {
    return false;  // unreadable: the copy is written again
  }
}

}  // namespace

std::string Keep(const std::filesystem::path& folder, std::string_view bytes,
                 const LogIdentity& id) {
  MakeFolder(folder, "the as-run archive " + folder.string());
  std::string hashStart = id.hash.substr(0, kNameHashDigits);
  // A match may carry another date than id, and its name is returned then, so callers must use the
  // returned name rather than build it from id. When the copy under the name for id is damaged, it
  // does not match, and ReplaceFile below writes over it.
  for (const ArchivedLog& log : ArchivedLogs(folder)) {
    if (log.parts.hashStart == hashStart && Holds(folder, log.name, bytes)) return log.name;
  }
  std::string name = ArchiveName(id);
  ReplaceFile(folder / name, bytes, Device::File, name);
  return name;
}

KeptLog KeepDriveBLog(const Settings& settings, std::size_t limit) {
  KeptLog log;
  log.bytes = dos::ReadAll(settings.drives, asrun::kLogFile, limit);
  std::time_t modified =
      ModificationTime(dos::Resolve(settings.drives, asrun::kLogFile), asrun::kLogFile);
  log.id = Identify(log.bytes, modified);
  log.name = Keep(settings.archive, log.bytes, log.id);
  return log;
}

void KeepDriveBLogIfPresent(const Settings& settings) {
  if (dos::Exists(settings.drives, asrun::kLogFile)) KeepDriveBLog(settings);
}

std::vector<ArchivedLog> ArchivedLogs(const std::filesystem::path& folder) {
  std::vector<ArchivedLog> logs;
  for (const std::string& name : RegularFileNames(folder)) {
    if (std::optional<NameParts> parts = ParseArchiveName(name)) logs.push_back({name, *parts});
  }
  return logs;
}

std::string ReadArchived(const std::filesystem::path& folder, const std::string& name) {
  return ReadRegularFile(folder / name, kDefaultReadLimit, Device::File, name);
}

std::optional<std::string> ReadArchivedLog(const std::filesystem::path& folder,
                                           const std::string& hash) {
  const std::string hashStart = hash.substr(0, kNameHashDigits);
  for (const ArchivedLog& log : ArchivedLogs(folder)) {
    if (log.parts.hashStart != hashStart) continue;
    try {
      std::string bytes = ReadArchived(folder, log.name);
      // The whole hash is compared, since the name holds just 12 of its 64 digits and does not
      // prove what the file contains.
      if (Sha256Hex(bytes) == hash) return bytes;
    } catch (const Error&) {
      // an unreadable copy holds nothing
    }
  }
  return std::nullopt;
}

}  // namespace tb::archive
