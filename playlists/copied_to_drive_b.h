#pragma once
#include <string_view>

#include "platform/core/drives.h"

namespace tb {

// Raises 71 unless every ?-<day>.LST of the station directory stands on drive B: with the same
// bytes. The copy's own messages vanish with the screen when the program ends, so a disk that
// did not take the lists is reported rather than the task ending as if it had.
void RequireCopiedToDriveB(const dos::Drives& drives, std::string_view dayCode);

}  // namespace tb
