#pragma once
// Ending the program with an exit status, from anywhere: the program's main catches it,
// restores the terminal and exits with the status.
#include "platform/core/exit.h"

namespace tb {

struct ProgramEnd : Exit {
  explicit ProgramEnd(int status) : Exit(status, "program ended", false) {}
};

}  // namespace tb
