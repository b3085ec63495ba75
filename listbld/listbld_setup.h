#pragma once
// LISTBLD.VAL: the start times of lists B, C and D and the progress line's coordinates.
#include <string>
#include <vector>

#include "common/progress_line.h"
#include "listbld/split.h"
#include "platform/core/drives.h"

namespace tb::listbld {

struct ListbldSetup {
  StartTimes startTimes{"120000", "180000", "000000"};
  common::Coordinates at{1, 1};
  bool operator==(const ListbldSetup&) const = default;
};

// The defaults, replaced by what the file holds when it can be opened: three time lines of up
// to 6 characters, then Col and Row. Raises 106 for a number that does not convert.
ListbldSetup ReadListbldSetup(const dos::Drives& drives, const std::string& setupFileName);

// The file's five lines.
std::vector<std::string> SetupLines(const ListbldSetup& setup);

}  // namespace tb::listbld
