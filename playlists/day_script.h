#pragma once
// A script of the daily job: written afresh into the station directory, run through the
// command interpreter, waited for and deleted.
#include <string_view>

#include "playlists/pipeline_scripts.h"
#include "task_kit/app.h"

namespace tb {

// Returns the script's exit status (0 when every command succeeded).
int RunDayScript(App& app, std::string_view name, const ScriptLines& lines);

}  // namespace tb
