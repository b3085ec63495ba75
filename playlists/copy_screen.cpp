/*
 * Paints a fixed notice over the title frame and does no copying itself, so it has to be called
 * before the copy starts.
 */
#include "playlists/copy_screen.h"

#include "screen/menurtns.h"
#include "task_kit/panel.h"

namespace tb {

void ShowCopyScreen(Console& console) {
  TitleFrame(console);
  FrameWindow(console, {.box = {10, 10, 12, 69}, .shadow = Shadow::Left, .colours = {0, 3}});
  console.SetColor(0, 3);
  CenterText(console, "Now copying the playlists to the TapeBank disk...", 11, 0);
}

}  // namespace tb
