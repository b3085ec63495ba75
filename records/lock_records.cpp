#include "records/lock_records.h"

#include "play_counts/play_counts.h"
#include "play_counts/record_files.h"
#include "screen/menurtns.h"

namespace tb {

namespace {

constexpr int kWaitRow = 22;

}  // namespace

RecordsLock LockRecords(App& app) {
  Console& console = app.dev.console;
  // A lock not had is shown in the error window, whatever trap the task runs under.
  const ErrorTrap trap = app.trap;
  app.trap = ErrorTrap::General;
  std::size_t shown = 0;
  RecordsLock lock(app.settings, "tbutil", [&](const std::string& line) {
    console.SetColor(15, 1);
    CenterText(console, line, kWaitRow, 0);
    console.Flush();
    shown = line.size();
  });
  if (shown > 0) {
    console.SetColor(1, 1);
    CenterText(console, std::string(shown, ' '), kWaitRow, 0);
    console.Flush();
  }
  // Checked before anything is read; cassette.rpt's load has rules of its own.
  std::vector<RecordFile> files = AllRecordFiles(app.settings);
  std::erase_if(files, [](const RecordFile& f) { return f.name == kPlayCountFile; });
  RequireFiles(files);
  app.trap = trap;
  return lock;
}

}  // namespace tb
