#include "playlists/day_script.h"

#include "platform/dos_files.h"
#include "station_log/station_log.h"

namespace tb {

void RunDayScript(App& app, std::string_view name, const ScriptLines& lines) {
  dos::OutputFile script(name, dos::OutputFile::Mode::Create);
  for (const std::string& line : lines) script.WriteLine(line);
  script.Close();
  app.dev.console.Flush();  // the screen stays on the terminal while the script runs
  station_log::ScriptRan(name, app.dev.interpreter.Run(std::string(name)));
  dos::Remove(name);
}

}  // namespace tb
