#pragma once
#include "task_kit/app.h"

namespace tb {

// Main menu entry 3: copies a day's playlists to the emergency disk.
void RetrievePlaylists(App& app);

}  // namespace tb
