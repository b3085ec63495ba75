/*
 * Chooses the names under which a day's files enter the archive, and reads those names back to
 * tell which files are current. The functions that keep files build a list of NewFile and hand it
 * to the caller's HistoryWriter, whose Add makes one step of it. The job number lives only in the
 * names: KeepDailyJob gets the highest one from CurrentFiles, and either finds the same job there
 * or stores the next. As-run logs and reconciliations are named by their own hash instead, so the
 * same bytes get the same name again.
 */
#include "history/day_files.h"

#include <algorithm>

#include "archive/asrun_archive.h"
#include "archive/log_identity.h"
#include "archive/sha256.h"
#include "history/iso_date.h"
#include "platform/core/ascii_case.h"
#include "platform/files/dos_files.h"
#include "platform/files/folder.h"
#include "station/log_date/log_date.h"

namespace tb::history {

namespace {

constexpr std::string_view kJob = "JOB";
constexpr std::size_t kDateLength = 10;  // mm-dd-yyyy

// A file named for the start of its SHA-256, which goes with it to the manifest: hashed once.
NewFile HashedFile(std::string_view kind, std::string bytes, std::string_view ext) {
  std::string sha = archive::Sha256Hex(bytes);
  std::string name =
      std::string(kind) + "-" + sha.substr(0, archive::kNameHashDigits) + std::string(ext);
  return {std::move(name), std::move(bytes), std::move(sha)};
}

// The job number of "JOB2-A-MON.LST", and the name after it.
std::optional<std::pair<int, std::string_view>> JobPart(std::string_view name) {
  // Both the dash and at least one character before it are needed: "JOB2-A-MON.LST" gives 2 and
  // "A-MON.LST", while "JOB-A.LST" gives none.
  if (!name.starts_with(kJob)) return std::nullopt;
  std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || dash == kJob.size()) return std::nullopt;
  int job = 0;
  for (char c : name.substr(kJob.size(), dash - kJob.size())) {
    // The limit is tested before the next digit is added, so the number stays at six digits,
    // 999999 at most, and cannot overflow an int.
    if (c < '0' || c > '9' || job > 99999) return std::nullopt;
    job = job * 10 + (c - '0');
  }
  return std::pair{job, name.substr(dash + 1)};
}

}  // namespace

std::optional<std::chrono::sys_days> ProgramLogDate(std::string_view log) {
  // A log without a CR LF is taken whole as its first line. Trailing blanks go first, because the
  // date is read from the last ten characters.
  std::string_view first = log.substr(0, log.find("\r\n"));
  while (!first.empty() && first.back() == ' ') first.remove_suffix(1);
  if (first.size() < kDateLength) return std::nullopt;
  return station::ParseLogDate(first.substr(first.size() - kDateLength));
}

std::string KeepDailyJob(HistoryWriter& writer, const dos::Drives& drives, const std::string& day,
                         std::chrono::sys_days announced) {
  std::vector<NewFile> files;
  std::optional<std::chrono::sys_days> logDate;
  for (const std::string& name : {"LOG-" + day + ".DAT", "EXT-" + day + ".DAT"}) {
    if (!dos::Exists(drives, name)) continue;
    files.push_back({name, dos::ReadAll(drives, name)});
    // Only the log itself dates the job; the extract is stored but not asked for a date.
    if (!logDate && name.starts_with("LOG-")) logDate = ProgramLogDate(files.back().bytes);
  }
  for (const std::string& name : dos::Match(drives, "?-" + day + ".LST")) {
    files.push_back({UpperAscii(name), dos::ReadAll(drives, name)});
  }
  const std::string date = IsoDate(logDate.value_or(announced));
  const std::optional<Manifest> current = CurrentManifest(writer.archive(), date);
  const int job = current ? CurrentFiles(*current).job : 0;
  // The job is the same only if both counts equal the number of files at hand. With three files
  // now and four held under JOB2-, same may be 3 but held is 4, so a list that has gone makes a
  // new job too. The dash in the prefix keeps JOB1- from matching JOB12-.
  if (current && job > 0) {
    std::size_t same = 0, held = 0;
    const std::string prefix = std::string(kJob) + std::to_string(job) + "-";
    for (const FileEntry& f : current->files) held += f.name.starts_with(prefix);
    for (const NewFile& f : files) {
      const FileEntry* entry = current->Find(prefix + f.name);
      same += entry && entry->sha256 == archive::Sha256Hex(f.bytes);
    }
    if (same == files.size() && held == files.size()) return date;  // the same job again
  }
  // The names get their job prefix only now, since the comparison above needs them without it. A
  // day with no job yet has 0 here and starts at JOB1-.
  for (NewFile& f : files) f.name = std::string(kJob) + std::to_string(job + 1) + "-" + f.name;
  writer.Add(date, files);
  return date;
}

void AdoptArchivedLogs(HistoryWriter& writer, const std::filesystem::path& asRunArchive,
                       std::chrono::sys_days notBefore) {
  const std::string oldest = IsoDate(notBefore);
  for (const archive::ArchivedLog& log : archive::ArchivedLogs(asRunArchive)) {
    // Dates written YYYY-MM-DD sort as text in date order, so a plain string comparison finds the
    // older ones.
    if (log.parts.date < oldest || !IsDayName(log.parts.date)) continue;
    const std::string name = "ASRUN-" + log.parts.hashStart + ".LOG";
    // A log whose name is already in the day's folder is passed over before its bytes are read.
    if (!NothingAt(DayFolder(writer.archive(), log.parts.date) / name)) continue;
    writer.Add(log.parts.date, {{name, archive::ReadArchived(asRunArchive, log.name)}});
  }
}

void KeepAsRunLog(HistoryWriter& writer, const std::string& date, std::string bytes) {
  writer.Add(date, {HashedFile("ASRUN", std::move(bytes), ".LOG")});
}

void KeepReconciliation(HistoryWriter& writer, const std::string& date, std::string csv,
                        std::optional<std::string> asRunLog) {
  std::vector<NewFile> files;
  if (asRunLog) files.push_back(HashedFile("ASRUN", std::move(*asRunLog), ".LOG"));
  files.push_back(HashedFile("RECON", std::move(csv), ".CSV"));
  writer.Add(date, files);
}

DayFiles CurrentFiles(const Manifest& manifest) {
  DayFiles d;
  // The highest job number must be known before any file can be chosen, hence two passes. With
  // JOB1-A-MON.LST and JOB2-A-MON.LST the first pass gives 2, and the second takes only the JOB2-
  // name.
  for (const FileEntry& f : manifest.files)
    if (auto part = JobPart(f.name)) d.job = std::max(d.job, part->first);
  for (const FileEntry& f : manifest.files) {
    const std::string_view name = f.name;
    if (auto part = JobPart(name); part && part->first == d.job) {
      if (part->second.starts_with("LOG-")) d.programLog = f.name;
      if (part->second.ends_with(".LST")) d.lists.push_back(f.name);
    } else if (name.starts_with("ASRUN-")) {
      d.asRunLogs.push_back(f.name);
    } else if (name.starts_with("RECON-")) {
      // Each later entry overwrites the one before, so the last in the manifest's order stays.
      d.reconciliation = f.name;
    }
  }
  // These names share one job prefix, so sorting them as text puts them in order of their list
  // letter.
  std::sort(d.lists.begin(), d.lists.end());
  return d;
}

std::vector<std::string> DayAsRunLogs(const std::filesystem::path& archive,
                                      const Manifest& manifest) {
  std::vector<std::string> logs;
  for (const std::string& name : CurrentFiles(manifest).asRunLogs) {
    logs.push_back(ReadDayFile(archive, manifest.date, name));
  }
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < logs.size(); ++i) {
    bool continued = false;
    for (std::size_t j = 0; j < logs.size() && !continued; ++j) {
      continued = j != i && logs[j].size() > logs[i].size() && logs[j].starts_with(logs[i]);
    }
    if (!continued) kept.push_back(std::move(logs[i]));
  }
  return kept;
}

char ListLetter(std::string_view name) {
  auto part = JobPart(name);
  // A name with no job part, or with nothing after its dash, gives '?'.
  return part && !part->second.empty() ? part->second.front() : '?';
}

}  // namespace tb::history
