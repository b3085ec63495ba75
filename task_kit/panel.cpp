/*
 * Paints the shared backgrounds through FrameWindow, whose boxes are given here as top, left,
 * bottom, right.
 */
#include "task_kit/panel.h"

#include <string>

#include "screen/menurtns.h"
#include "standard_options/standard_options.h"

namespace tb {

void BluePanel(Console& console) {
  FrameWindow(console, {.box = {2, 2, 24, 79}, .colours = {1, 1}});
}

void TitleFrame(Console& console) {
  static const std::string title = " TAPEBANK UTILITIES  " + std::string(options::kPcRelease) + " ";
  FrameWindow(console, {.box = {1, 1, 25, 80}, .title = title,
                        .colours = {3, 1}, .titleColour = 15});
}

void MessageWindow(Console& console) {
  // The panel goes first; painted second, it would cover the message window, which lies inside its
  // area.
  BluePanel(console);
  FrameWindow(console, {.box = {9, 20, 11, 60}, .shadow = Shadow::Left, .colours = {0, 4}});
}

}  // namespace tb
