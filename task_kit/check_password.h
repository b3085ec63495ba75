#pragma once
#include "task_kit/app.h"

namespace tb {

// Asks for the engineering password, typed unseen. Returns when it is accepted; a refused
// entry abandons the calling task for the main menu (throws ShowMainMenu).
void CheckPassword(App& app);

}  // namespace tb
