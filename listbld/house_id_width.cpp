#include "listbld/house_id_width.h"

#include <algorithm>

namespace tb::listbld {

namespace {
// A tab is not blank; a column past the line's end is.
bool BlankAt(const ExtractLine& line, int col) {
  return line.text.size() < static_cast<std::size_t>(col) || line.text[col - 1] == ' ';
}
}  // namespace

int HouseIdWidth(const std::vector<ExtractLine>& lines) {
  int col = 40;
  for (; col < 48; ++col) {
    auto blank = [col](const ExtractLine& line) { return BlankAt(line, col); };
    if (std::all_of(lines.begin(), lines.end(), blank)) break;
  }
  return col - 39;
}

}  // namespace tb::listbld
