#include "common/progress_line.h"

#include <cstdint>
#include <string>

#include "platform/console.h"

namespace tb::common {

bool OutputEnabled(const Coordinates& at) {
  return static_cast<std::int16_t>(at.col * at.row) != 0;
}

ProgressLine::ProgressLine(Console& console, Coordinates at, bool enabled)
    : console_(console), at_(at), enabled_(enabled) {}

void ProgressLine::Show(int offset, std::string_view text) {
  if (!enabled_) return;
  console_.WriteAt(at_.row, at_.col + offset, text);
  console_.Flush();
}

void ProgressLine::Blank(int width) { Show(0, std::string(width, ' ')); }

}  // namespace tb::common
