#pragma once
// A script of the daily job: written afresh into the station directory, run through the
// command interpreter, waited for and deleted.
#include <string_view>

#include "playlists/pipeline_scripts.h"
#include "task_kit/app.h"

namespace tb {

// How the script ended (status 0 when every command succeeded), as the station log notes it.
ScriptEnd RunDayScript(App& app, std::string_view name, const ScriptLines& lines);

// Raises how a script failed: ProgramFailed when one of its programs ended with a failure
// status, else the error number of the interpreter's own command (named by the script).
void RequireSucceeded(const ScriptEnd& end, std::string_view name);

}  // namespace tb
