/*
 * Ignores every other key, and flushes the console before each wait.
 */
#include "task_kit/read_yes_no.h"

namespace tb {

bool ReadYesNo(App& app) {
  for (;;) {
    app.dev.console.Flush();
    const Key key = app.dev.keyboard.Wait().Upper();
    if (key == 'Y') return true;
    if (key == 'N') return false;
  }
}

}  // namespace tb
