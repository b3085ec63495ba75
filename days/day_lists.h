#pragma once
// A day's playlists as the TapeBank takes them: every ?-<day>.LST in a place, in letter order
// whatever the case of the file names.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/drives.h"

namespace tb::common {

// `drive` is "" for the station directory or "B:". The names come back as found on the disk.
std::vector<std::string> DayLists(const dos::Drives& drives, std::string_view drive,
                                  std::string_view day);

}  // namespace tb::common
