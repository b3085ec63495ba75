#include "play_counts/records_lock.h"

#include "numbers/counted.h"
#include "platform/core/explained_error.h"
#include "platform/files/dos_files.h"
#include "platform/process/process_id.h"
#include "play_counts/record_files.h"

namespace tb {

namespace {

// A holder as the lock file names it, short enough for the window and the waiting line
// whatever the file holds.
std::string Shown(const std::string& holder) { return holder.substr(0, 20); }

// Runs a take of the lock with the line `waiting` shows, and the window's words for a lock
// that stayed taken.
template <typename Take>
auto Taking(unsigned seconds, const std::function<void(const std::string& line)>& waiting,
            Take take) {
  try {
    return take(std::chrono::seconds(seconds), [&](const std::string& other) {
      waiting("Waiting for the records, in use by " + Shown(other) + " (up to " +
              Counted(seconds, "second") + ")...");
    });
  } catch (const LockTaken& taken) {
    throw ExplainedError(err::PermissionDenied, "The records are in use by " + Shown(taken.holder()),
                         "Nothing was changed. Try again later.");
  }
}

FileLock Take(const Settings& settings, std::string_view program,
              const std::function<void(const std::string& line)>& waiting) {
  const std::filesystem::path path = dos::InStation(settings.drives.current, kLockFile);
  const std::string holder = std::string(program) + "[" + std::to_string(OwnProcessId()) + "]";
  try {
    return Taking(settings.recordsWait, waiting, [&](auto wait, const auto& waited) {
      return FileLock::Take(path, kLockFile, holder, wait, waited);
    });
  } catch (const FileRefused&) {
    RequireFiles({{kLockFile, path}});  // names what stands there
    throw;
  }
}

}  // namespace

RecordsLock::RecordsLock(const Settings& settings, std::string_view program,
                         const std::function<void(const std::string& line)>& waiting)
    : lock_(Take(settings, program, waiting)), seconds_(settings.recordsWait) {}

void RecordsLock::LetGo() { lock_.LetGo(); }

void RecordsLock::TakeAgain(const std::function<void(const std::string& line)>& waiting) {
  Taking(seconds_, waiting, [&](auto wait, const auto& waited) { lock_.TakeAgain(wait, waited); });
}

}  // namespace tb
