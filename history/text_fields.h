#pragma once
// The history's own text files: CR LF lines of fields parted by one space.
#include <string_view>
#include <vector>

namespace tb::history {

// The lines' fields; false when the text does not end its last line with CR LF or holds an
// empty field.
bool SplitLines(std::string_view text, std::vector<std::vector<std::string_view>>& lines);

}  // namespace tb::history
