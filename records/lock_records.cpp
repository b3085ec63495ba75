#include "records/lock_records.h"

#include <optional>

#include "play_counts/play_counts.h"
#include "play_counts/record_files.h"
#include "screen/menurtns.h"

namespace tb {

namespace {

constexpr int kWaitRow = 22;

// Takes the lock by `take`, which gets the function that shows the waiting line, under the
// general trap; then checks every record file but cassette.rpt (whose load has rules of its
// own) before anything is read.
template <typename Take>
void Locking(App& app, Take take) {
  Console& console = app.dev.console;
  // A lock not had is shown in the error window, whatever trap the task runs under.
  const ErrorTrap trap = app.trap;
  app.trap = ErrorTrap::General;
  std::size_t shown = 0;
  take([&](const std::string& line) {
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
  std::vector<RecordFile> files = AllRecordFiles(app.settings);
  std::erase_if(files, [](const RecordFile& f) { return f.name == kPlayCountFile; });
  RequireFiles(files);
  app.trap = trap;
}

}  // namespace

RecordsLock LockRecords(App& app) {
  std::optional<RecordsLock> lock;
  Locking(app, [&](const auto& waiting) { lock.emplace(app.settings, "tbutil", waiting); });
  return std::move(*lock);
}

void LockAgain(App& app, RecordsLock& lock) {
  Locking(app, [&](const auto& waiting) { lock.TakeAgain(waiting); });
}

}  // namespace tb
