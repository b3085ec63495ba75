/*
 * Lists the station's record files from its settings and checks what stands at each path. The full
 * list is built on the list of changeable files, so a file added to the shorter one is checked as
 * well. One check produces the wording of a problem, and its callers either gather that for every
 * file or throw it for the first.
 */
#include "play_counts/record_files.h"

#include "archive/ledger.h"
#include "asrun/asrun_listing.h"
#include "platform/core/explained_error.h"
#include "platform/files/dos_files.h"
#include "play_counts/play_counts.h"
#include "play_counts/records_change.h"
#include "play_counts/records_lock.h"

namespace tb {

namespace {

RecordFile InStation(const dos::Drives& drives, const char* name) {
  return {name, dos::Resolve(drives, name)};
}

}  // namespace

std::vector<RecordFile> AllRecordFiles(const Settings& settings) {
  std::vector<RecordFile> files = ChangedRecordFiles(settings);
  files.push_back(InStation(settings.drives, kJournalFile));
  files.push_back(InStation(settings.drives, kLockFile));
  return files;
}

std::filesystem::path CountsHashPath(const Settings& settings) {
  return settings.archive / kCountsHashName;
}

// FinishInterruptedChange accepts only journal entries that match this list. A new file that
// changes may replace has to be added here, or a journal naming it is refused as damaged after a
// crash.
std::vector<RecordFile> ChangedRecordFiles(const Settings& settings) {
  const dos::Drives& drives = settings.drives;
  return {InStation(drives, kPlayCountFile), InStation(drives, kPreviousCountFile),
          InStation(drives, kUsageReportFile),
          {archive::kLedgerName, archive::LedgerPath(settings.archive)},
          {kCountsHashName, CountsHashPath(settings)}};
}

std::optional<std::string> NotAFile(const RecordFile& file) {
  std::optional<std::string> kind = NonRegularKindAt(file.path);
  if (!kind) return std::nullopt;
  return file.name + " is " + *kind + ", not a file";
}

std::vector<std::string> RecordFilesNotFiles(const Settings& settings) {
  std::vector<std::string> found;
  // Goes on past a problem so that the caller gets them all, where RequireFiles stops at the
  // first.
  for (const RecordFile& file : AllRecordFiles(settings))
    if (std::optional<std::string> problem = NotAFile(file)) found.push_back(*problem);
  return found;
}

void RequireFiles(const std::vector<RecordFile>& files) {
  for (const RecordFile& file : files) {
    if (std::optional<std::string> problem = NotAFile(file)) {
      throw ExplainedError(err::PathFileAccessError, *problem,
                           "Nothing was changed. Inform Engineering.");
    }
  }
}

void RequireRecordFiles(const Settings& settings) { RequireFiles(AllRecordFiles(settings)); }

}  // namespace tb
