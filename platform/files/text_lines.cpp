/*
 * Cuts text into views of the caller's buffer, copying nothing; the caller carries the position.
 */
#include "platform/files/text_lines.h"

namespace tb {

std::string_view TextBeforeCtrlZ(std::string_view text) {
  return text.substr(0, text.find(kCtrlZ));
}

std::string_view NextLine(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  std::size_t stop = text.find_first_of("\r\n", start);
  if (stop == std::string_view::npos) stop = text.size();
  pos = stop;
  if (pos < text.size() && text[pos] == '\r') ++pos;
  // Takes CR LF as one end, but only one LF of two, keeping the empty line.
  if (pos < text.size() && text[pos] == '\n' && (pos == stop || text[stop] == '\r')) ++pos;
  return text.substr(start, stop - start);
}

}  // namespace tb
