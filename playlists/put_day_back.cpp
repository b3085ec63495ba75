#include "playlists/put_day_back.h"

#include <utility>
#include <vector>

#include "common/playlist_record.h"
#include "platform/dos_files.h"
#include "playlists/day_script.h"
#include "playlists/day_table.h"
#include "playlists/pipeline_scripts.h"

namespace tb {

namespace {

void RemoveAll(const std::string& pattern) {
  for (const std::string& name : dos::Match(pattern)) dos::Remove(name);
}

// What putback.bat does, for when not even its few bytes can be written (a full disk).
void RenameBackWithoutScript(const std::string& day) {
  std::vector<std::pair<std::string, std::string>> renames;
  if (dos::Exists("LOG-" + day + ".BAK")) renames.push_back({"LOG-" + day + ".BAK", "LOG-" + day + ".DAT"});
  for (const std::string& name : dos::Match("?-" + day + ".BAK")) {
    renames.push_back({name, playlist::ListFileName(name[0], day)});
  }
  for (const auto& [from, to] : renames) {
    try {
      dos::Rename(from, to);
    } catch (const Error&) {
      // Like REN, never replaces a file: the .BAK stays beside it.
    }
  }
}

bool LeftRenamed(const std::string& day) {
  return dos::Exists("LOG-" + day + ".BAK") || !dos::Match("?-" + day + ".BAK").empty();
}

}  // namespace

void PutDayBack(App& app, const std::string& day, DayStage stage) {
  // Every list there now is the run's own: the backup renamed the old ones. A failed build's
  // go; complete ones go only where the old ones wait to come back.
  const bool oldListsWait = !dos::Match("?-" + day + ".BAK").empty();
  if (stage == DayStage::Built || (stage == DayStage::Copying && oldListsWait)) {
    RemoveAll("?-" + day + ".LST");
  }
  if (stage != DayStage::Renamed && dos::Exists("LOG-" + day + ".BAK")) {
    RemoveAll("LOG-" + day + ".DAT");
  }
  app.dev.console.SetColor(0, 3);
  try {
    RunDayScript(app, "putback.bat", RestoreScript(day));
  } catch (const Error&) {
    RenameBackWithoutScript(day);
  }
}

void PutBackInterruptedDays(App& app) {
  for (const Day& day : kDays) {
    const std::string code(day.code);
    if (LeftRenamed(code)) PutDayBack(app, code, DayStage::Renamed);
  }
}

}  // namespace tb
