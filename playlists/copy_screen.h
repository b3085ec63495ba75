#pragma once
#include "platform/terminal/console.h"

namespace tb {

// What stands on the screen while the day's playlists are copied to drive B:.
void ShowCopyScreen(Console& console);

}  // namespace tb
