#pragma once
#include "shell/app.h"

namespace tb {

// Main menu entry 1: the daily job that builds the day's playlists and copies them to drive B:.
void MakePlaylists(App& app);

}  // namespace tb
