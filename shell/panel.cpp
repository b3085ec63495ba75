/*
 * Frames the blue panel first and the message window second, so that the message lies on top.
 */
#include "shell/panel.h"

#include "screen/menurtns.h"

namespace tb {

void BluePanel(Console& console) { FrameWindow(console, 2, 2, 24, 79, "", "", 1, 1, 1); }

void MessageWindow(Console& console) {
  BluePanel(console);
  FrameWindow(console, 9, 20, 11, 60, "L", "", 0, 4, 14);
}

}  // namespace tb
