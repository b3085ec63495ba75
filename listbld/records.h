#pragma once
// The playlist records of one extract line: its event record, then a cart record per field.
#include <string>

#include "listbld/extract.h"

namespace tb::listbld {

inline constexpr std::size_t kRecordColumns = 128;  // records read no further into a line

// Appends the line's records to `list`, numbering them on from `count` (the records the list
// holds so far), which is advanced.
void AppendRecords(const ExtractLine& line, int houseIdWidth, std::string& list, int& count);

}  // namespace tb::listbld
