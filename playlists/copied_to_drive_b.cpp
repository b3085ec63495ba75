#include "playlists/copied_to_drive_b.h"

#include <string>

#include "platform/dos_files.h"
#include "platform/error.h"

namespace tb {

void RequireCopiedToDriveB(std::string_view dayCode) {
  for (const std::string& name : dos::Match("?-" + std::string(dayCode) + ".LST")) {
    std::string copy = "B:" + name;
    if (!dos::Exists(copy) || dos::ReadAll(copy) != dos::ReadAll(name)) {
      throw Error(err::DiskNotReady, copy);
    }
  }
}

}  // namespace tb
