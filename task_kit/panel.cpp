#include "task_kit/panel.h"

#include "screen/menurtns.h"

namespace tb {

void BluePanel(Console& console) {
  FrameWindow(console, {.box = {2, 2, 24, 79}, .colours = {1, 1}});
}

void TitleFrame(Console& console) {
  FrameWindow(console, {.box = {1, 1, 25, 80}, .title = " TAPEBANK UTILITIES  v2.09 ",
                        .colours = {3, 1}, .titleColour = 15});
}

void MessageWindow(Console& console) {
  BluePanel(console);
  FrameWindow(console, {.box = {9, 20, 11, 60}, .shadow = Shadow::Left, .colours = {0, 4}});
}

}  // namespace tb
