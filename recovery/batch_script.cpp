#include "recovery/batch_script.h"

#include "platform/dos_files.h"

namespace tb {

void RunBatchScript(App& app, std::string_view name, std::initializer_list<std::string> lines) {
  dos::OutputFile script(name, dos::OutputFile::Mode::Create);
  for (const std::string& line : lines) script.WriteLine(line);
  script.Close();
  app.dev.console.Flush();  // the screen stays up while the script runs
  app.dev.interpreter.Run(std::string(name));
  dos::Remove(name);
}

}  // namespace tb
