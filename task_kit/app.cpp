/*
 * Sets the colours before clearing, then leaves by throwing ProgramEnd.
 */
#include "task_kit/app.h"

#include "platform/core/program_end.h"

namespace tb {

void EndProgram(App& app) {
  app.dev.console.SetColor(7, 0);
  app.dev.console.Clear();
  throw ProgramEnd{0};
}

}  // namespace tb
