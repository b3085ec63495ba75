#include "common/abort_message.h"

#include <string>

#include "platform/console.h"

namespace tb::common {

void ShowAbortMessage(Console& console, std::string_view message) {
  console.Clear();
  console.Print(std::string(message) + "  Program aborted.\a");
  console.Flush();
}

}  // namespace tb::common
