#include "playlists/day_confirmation.h"

#include "screen/menurtns.h"
#include "task_kit/read_yes_no.h"

namespace tb {

bool ConfirmDay(App& app, std::string_view question) {
  Console& console = app.dev.console;
  app.dev.speaker.Bell();
  FrameWindow(console, 9, 20, 15, 60, "L", "", 0, 4, 14);
  console.SetColor(15, 4);
  CenterText(console, question, 11, 0);
  console.SetColor(14, 4);
  CenterText(console, "Are you sure? (Y/N)", 13, 0);
  return ReadYesNo(app);
}

}  // namespace tb
