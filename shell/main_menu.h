#pragma once
// tbutil's program start, main menu and dispatch.
#include <array>
#include <functional>
#include <string>

#include "task_kit/app.h"

namespace tb {

// Entries 1-7 of the main menu in menu order: make new playlists, as-run log printout,
// retrieve playlists, print pull lists, usage report, cassette report, format a disk.
using Task = std::function<void(App&)>;
using TaskTable = std::array<Task, 7>;

// The main menu's eight items; byte 255 separates the words within an item.
std::string MainMenuItems();

// Draws the main menu screen and returns the chosen entry (1-8, 0 for Esc).
int MainMenuChoice(App& app);

// The main menu loop: runs the chosen task and draws the menu afresh when it comes back or is
// abandoned (ShowMainMenu). An error goes to the error window while the general trap is
// installed, and otherwise ends the program. Quit ends the program; never returns.
[[noreturn]] void MainMenu(App& app, const TaskTable& tasks);

// Program start: the screen cleared white on black, then the main menu.
[[noreturn]] void StartTbutil(App& app, const TaskTable& tasks);

}  // namespace tb
