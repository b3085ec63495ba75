#pragma once
// The pieces every tbutil screen starts from.
#include <string_view>

#include "platform/terminal/console.h"

namespace tb {

// The blue panel over rows 2-24, columns 2-79 that every screen first paints.
void BluePanel(Console& console);

// The whole screen framed in cyan on blue with the program's title in its top edge: the
// main menu's screen, and what shows while the playlists are copied.
void TitleFrame(Console& console);

// The blue panel with the small red message window of rows 9-11, columns 20-60.
void MessageWindow(Console& console);

}  // namespace tb
