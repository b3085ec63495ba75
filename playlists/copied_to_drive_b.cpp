/*
 * Compares each of the day's lists byte for byte with its namesake on B: and throws at the first
 * one missing or different; a day without lists passes, and extra files on B: aren't noticed.
 */
#include "playlists/copied_to_drive_b.h"

#include <string>

#include "platform/core/error.h"
#include "platform/files/dos_files.h"

namespace tb {

void RequireCopiedToDriveB(const dos::Drives& drives, std::string_view dayCode) {
  for (const std::string& name : dos::Match(drives, "?-" + std::string(dayCode) + ".LST")) {
    std::string copy = "B:" + name;
    if (!dos::Exists(drives, copy) || dos::ReadAll(drives, copy) != dos::ReadAll(drives, name)) {
      throw Error(err::DiskNotReady, copy);
    }
  }
}

}  // namespace tb
