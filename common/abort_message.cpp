/*
 * Keeps the bell out of `line`, so the returned length counts only the visible cells from row 1,
 * column 1.
 */
#include "common/abort_message.h"

#include <string>

#include "platform/terminal/console.h"

namespace tb::common {

ScreenSpan ShowAbortMessage(Console& console, std::string_view message) {
  const std::string line = std::string(message) + "  Program aborted.";
  console.Clear();
  console.Print(line + "\a");
  console.Flush();
  return {1, 1, static_cast<int>(line.size())};
}

}  // namespace tb::common
