#include "playlists/put_day_back.h"

#include <utility>
#include <vector>

#include "platform/files/dos_files.h"
#include "playlists/day_script.h"
#include "playlists/job_record.h"
#include "playlists/pipeline_scripts.h"
#include "record_layouts/playlist_record.h"

namespace tb {

namespace {

void RemoveAll(const dos::Drives& drives, const std::string& pattern) {
  for (const std::string& name : dos::Match(drives, pattern)) dos::Remove(drives, name);
}

// What putback.bat does, for when not even its few bytes can be written (a full disk).
void RenameBackWithoutScript(const dos::Drives& drives, const std::string& day) {
  std::vector<std::pair<std::string, std::string>> renames;
  if (dos::Exists(drives, "LOG-" + day + ".BAK")) {
    renames.push_back({"LOG-" + day + ".BAK", "LOG-" + day + ".DAT"});
  }
  for (const std::string& name : dos::Match(drives, "?-" + day + ".BAK")) {
    renames.push_back({name, playlist::ListFileName(name[0], day)});
  }
  for (const auto& [from, to] : renames) {
    try {
      dos::Rename(drives, from, to);
    } catch (const Error&) {
      // Like REN, never replaces a file: the .BAK stays beside it.
    }
  }
}

bool LeftRenamed(const dos::Drives& drives, const std::string& day) {
  return dos::Exists(drives, "LOG-" + day + ".BAK") ||
         !dos::Match(drives, "?-" + day + ".BAK").empty();
}

}  // namespace

void PutDayBack(App& app, const std::string& day, DayStage stage, PullLists mode) {
  // Every list there now is the run's own: the backup renamed the old ones. A failed build's
  // go; complete ones go only where the old ones wait to come back.
  const dos::Drives& drives = app.settings.drives;
  const bool oldListsWait = !dos::Match(drives, "?-" + day + ".BAK").empty();
  if (stage == DayStage::Built || (stage == DayStage::Copying && oldListsWait)) {
    RemoveAll(drives, "?-" + day + ".LST");
  }
  if (stage != DayStage::Renamed && dos::Exists(drives, "LOG-" + day + ".BAK")) {
    RemoveAll(drives, "LOG-" + day + ".DAT");
  }
  if (stage != DayStage::Renamed && mode == PullLists::NotPrinted) {
    RemoveAll(drives, "LOG-" + day + ".");
  }
  app.dev.console.SetColor(0, 3);
  try {
    RunDayScript(app, "putback.bat", RestoreScript(day));
  } catch (const Error&) {
    RenameBackWithoutScript(drives, day);
  }
}

void PutBackInterruptedDay(App& app) {
  const dos::Drives& drives = app.settings.drives;
  const std::optional<std::string> day = DayLeftHalfDone(drives);
  if (!day) return;
  // Only renames are undone here, which the backup made alike in either mode.
  if (LeftRenamed(drives, *day)) PutDayBack(app, *day, DayStage::Renamed, PullLists::Printed);
  ForgetDayLeftHalfDone(drives);
}

}  // namespace tb
