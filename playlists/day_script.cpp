#include "playlists/day_script.h"

#include "platform/files/dos_files.h"
#include "station_log/station_log.h"

namespace tb {

int RunDayScript(App& app, std::string_view name, const ScriptLines& lines) {
  const dos::Drives& drives = app.settings.drives;
  dos::OutputFile script(drives, name, dos::OutputFile::Mode::Create);
  for (const std::string& line : lines) script.WriteLine(line);
  script.Close();
  int status = 0;
  try {
    app.dev.console.Flush();  // the screen stays on the terminal while the script runs
    status = app.dev.interpreter.Run(std::string(name));
  } catch (...) {
    dos::Remove(drives, name);  // a script that could not be run is not left behind either
    throw;
  }
  station_log::ScriptRan(name, status);
  dos::Remove(drives, name);
  return status;
}

}  // namespace tb
