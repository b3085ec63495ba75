#include "records/status_window.h"

#include "screen/menurtns.h"
#include "task_kit/panel.h"

namespace tb {

void StatusWindow(Console& console) {
  BluePanel(console);
  FrameWindow(console, {.box = {9, 18, 13, 62}, .shadow = Shadow::Left, .colours = {0, 4}});
}

void ShowStatus(Console& console, std::string_view text) {
  console.SetColor(15, 4);
  CenterText(console, text, 11, 0);
  console.Flush();
}

}  // namespace tb
