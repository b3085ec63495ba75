/*
 * Rings the bell, draws the message window and centres a notice in it, flushing before the pause
 * so that the notice is visible meanwhile.
 */
#include "shell/format_disk.h"

#include "screen/menurtns.h"
#include "task_kit/panel.h"

namespace tb {

void FormatDisk(App& app) {
  Console& console = app.dev.console;
  app.dev.speaker.Bell();
  MessageWindow(console);
  console.SetColor(14, 4);
  CenterText(console, "Sorry...not yet implemented.", 10, 0);
  console.Flush();
  app.dev.clock.Pause(3000, &app.dev.keyboard);
}

}  // namespace tb
