/*
 * Cuts a text into lines and fields without copying: the fields are views into the caller's text,
 * which must outlive them.
 */
#include "history/text_fields.h"

namespace tb::history {

bool SplitLines(std::string_view text, std::vector<std::vector<std::string_view>>& lines) {
  while (!text.empty()) {
    std::size_t end = text.find("\r\n");
    if (end == std::string_view::npos) return false;
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 2);
    std::vector<std::string_view> fields;
    for (;;) {
      std::size_t space = line.find(' ');
      fields.push_back(line.substr(0, space));
      // A blank line or a leading, trailing or doubled space ends here; lines appended before it
      // stay in `lines`.
      if (fields.back().empty()) return false;
      if (space == std::string_view::npos) break;
      line.remove_prefix(space + 1);
    }
    lines.push_back(std::move(fields));
  }
  return true;
}

}  // namespace tb::history
