#include "archive/asrun_archive.h"

#include "common/asrun_record.h"
#include "platform/dos_files.h"
#include "platform/file_replacement.h"
#include "platform/folder.h"
#include "platform/settings.h"

namespace tb::archive {

namespace {

bool Holds(const std::string& name, std::string_view bytes) {
  try {
    return ReadArchived(name) == bytes;
  } catch (const Error&) {
    return false;  // unreadable: the copy is written again
  }
}

}  // namespace

std::filesystem::path Folder() { return settings::Archive(); }

std::string Keep(std::string_view bytes, const LogIdentity& id) {
  MakeFolder(Folder(), "the as-run archive " + Folder().string());
  std::string hashStart = id.hash.substr(0, kNameHashDigits);
  for (const ArchivedLog& log : ArchivedLogs()) {
    if (log.parts.hashStart == hashStart && Holds(log.name, bytes)) return log.name;
  }
  std::string name = ArchiveName(id);
  ReplaceFile(Folder() / name, bytes, Device::File, name);
  return name;
}

KeptLog KeepDriveBLog(std::size_t limit) {
  KeptLog log;
  log.bytes = dos::ReadAll(asrun::kLogFile, limit);
  std::time_t modified = ModificationTime(dos::Resolve(asrun::kLogFile), asrun::kLogFile);
  log.id = Identify(log.bytes, modified);
  log.name = Keep(log.bytes, log.id);
  return log;
}

void KeepDriveBLogIfPresent() {
  if (dos::Exists(asrun::kLogFile)) KeepDriveBLog();
}

std::vector<ArchivedLog> ArchivedLogs() {
  std::vector<ArchivedLog> logs;
  for (const std::string& name : RegularFileNames(Folder())) {
    if (std::optional<NameParts> parts = ParseArchiveName(name)) logs.push_back({name, *parts});
  }
  return logs;
}

std::string ReadArchived(const std::string& name) {
  return ReadRegularFile(Folder() / name, kDefaultReadLimit, Device::File, name);
}

}  // namespace tb::archive
