#pragma once
#include <string_view>

#include "shell/app.h"

namespace tb {

// Receives the day's program log from Traffic over COM1 into LOG-<day>.DAT. Returns the
// upload-aborted flag: true when the operator aborted with Alt+Q (the partial file is deleted).
bool ReceiveProgramLog(App& app, std::string_view dayCode);

}  // namespace tb
