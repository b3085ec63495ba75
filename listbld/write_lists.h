#pragma once
// Writing the day's playlists A-<day>.LST onward from the split extract, and removing the
// later lists of an earlier run.
#include <string>
#include <vector>

#include "listbld/extract.h"
#include "platform/core/drives.h"

namespace tb::common {
class ProgressLine;
}

namespace tb::listbld {

// Lists are lettered A to Z.
inline constexpr int kMaxLists = 26;

// How many lists the marked lines make (list A always, even when empty).
int ListCount(const std::vector<ExtractLine>& lines);

// Writes every list, the last even when it holds no records, then deletes the day's lists
// that follow it up to the first letter that has none. Reports on the progress line. The
// lists replace the old ones together, once all are written: on a failure (a full disk: 61)
// every old list stays as it was.
void WriteLists(const dos::Drives& drives, const std::vector<ExtractLine>& lines,
                int houseIdWidth, const std::string& dayName, common::ProgressLine& progress);

}  // namespace tb::listbld
