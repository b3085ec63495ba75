#pragma once
// The red box that asks for a chosen day to be confirmed, in the daily job and in the
// recovery tools.
#include <functional>
#include <string_view>

#include "days/day_table.h"
#include "task_kit/app.h"

namespace tb {

// A beep, then `question` (e.g. "Make Playlists for MONDAY") over "Are you sure? (Y/N)":
// true for Y, false for N.
bool ConfirmDay(App& app, std::string_view question);

// A day menu until a day is picked and confirmed. `dayMenu` draws the menu and gives the
// operator's choice: 1 to 7 a day, confirmed by `question` and the day's title; 8
// "-Main Menu" abandons the task for the main menu (ShowMainMenu); anything else (Esc)
// shows the menu again.
const Day& ChooseConfirmedDay(App& app, const std::function<int()>& dayMenu,
                              std::string_view question);

}  // namespace tb
