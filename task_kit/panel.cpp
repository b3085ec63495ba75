#include "task_kit/panel.h"

#include "screen/menurtns.h"

namespace tb {

void BluePanel(Console& console) { FrameWindow(console, 2, 2, 24, 79, "", "", 1, 1, 1); }

void TitleFrame(Console& console) {
  FrameWindow(console, 1, 1, 25, 80, "", " TAPEBANK UTILITIES  v2.09 ", 3, 1, 15);
}

void MessageWindow(Console& console) {
  BluePanel(console);
  FrameWindow(console, 9, 20, 11, 60, "L", "", 0, 4, 14);
}

}  // namespace tb
