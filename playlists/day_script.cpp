#include "playlists/day_script.h"

#include "platform/files/dos_files.h"
#include "station_log/station_log.h"

namespace tb {

ScriptEnd RunDayScript(App& app, std::string_view name, const ScriptLines& lines) {
  const dos::Drives& drives = app.settings.drives;
  dos::OutputFile script(drives, name, dos::OutputFile::Mode::Create);
  for (const std::string& line : lines) script.WriteLine(line);
  script.Close();
  ScriptEnd end;
  try {
    app.dev.console.Flush();  // the screen stays on the terminal while the script runs
    end = app.dev.interpreter.Run(std::string(name));
  } catch (...) {
    dos::Remove(drives, name);  // a script that could not be run is not left behind either
    throw;
  }
  station_log::ScriptRan(name, end.status, end.failedProgram);
  dos::Remove(drives, name);
  return end;
}

void RequireSucceeded(const ScriptEnd& end, std::string_view name) {
  if (end.status == 0) return;
  if (!end.failedProgram.empty()) throw ProgramFailed(end.failedProgram, end.status);
  throw Error(end.status, std::string(name));
}

}  // namespace tb
