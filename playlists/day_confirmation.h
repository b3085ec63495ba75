#pragma once
// The red box that asks for a chosen day to be confirmed, in the daily job and in the
// recovery tools.
#include <string_view>

#include "task_kit/app.h"

namespace tb {

// A beep, then `question` (e.g. "Make Playlists for MONDAY") over "Are you sure? (Y/N)":
// true for Y, false for N.
bool ConfirmDay(App& app, std::string_view question);

}  // namespace tb
