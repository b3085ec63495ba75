#pragma once
#include "task_kit/app.h"

namespace tb {

// Single keys, upper-cased, until one is Y (true) or N (false).
bool ReadYesNo(App& app);

}  // namespace tb
