#include "play_counts/kept_asrun_log.h"

#include "archive/asrun_archive.h"
#include "asrun/asrun_log.h"
#include "history/station_history.h"
#include "platform/files/dos_files.h"

namespace tb::asrun {

AsRunLog ReadAsRunLog(const Settings& settings) {
  // An oversized file is refused before it is read into memory; record by record, the table
  // would be full before a partial record at the end showed.
  RequireRoom(dos::FileSize(settings.drives, kLogFile), kMaxRecords, "ASRUN.LOG");
  archive::KeptLog kept = archive::KeepDriveBLog(settings, kMaxRecords * kRecordSize);
  history::KeepAsRunLog(settings, kept.id.date, kept.bytes);
  return {kept.id, SplitRecords(kept.bytes)};
}

}  // namespace tb::asrun
