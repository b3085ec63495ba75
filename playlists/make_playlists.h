#pragma once
#include "task_kit/app.h"

namespace tb {

// Main menu entry 1: the daily job that builds the day's playlists, prints their pull lists
// and copies them to drive B:. Never returns: the program ends, or the main menu is shown
// again (ShowMainMenu).
[[noreturn]] void MakePlaylists(App& app);

// The same job with the playlists built by EXTRACT and LISTBLD, so no pull list is printed.
[[noreturn]] void MakePlaylistsNoPull(App& app);

// Offered when the printer is not ready: end the program, or go on without pull lists.
[[noreturn]] void PrinterProblemDialog(App& app);

}  // namespace tb
