#pragma once
#include "task_kit/app.h"

namespace tb {

// Main menu entry 6: shows and resets a cassette's play count.
void PlayCountQuery(App& app);

}  // namespace tb
