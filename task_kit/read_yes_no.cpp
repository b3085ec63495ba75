#include "task_kit/read_yes_no.h"

namespace tb {

bool ReadYesNo(App& app) {
  for (;;) {
    app.dev.console.Flush();
    Key key = Upper(app.dev.keyboard.Wait());
    if (key == "Y") return true;
    if (key == "N") return false;
  }
}

}  // namespace tb
