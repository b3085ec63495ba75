#pragma once
// Ending the program with an exit status, from anywhere: the program's main catches it,
// restores the terminal and exits with the status.
#include <string>
#include <utility>

#include "platform/core/exit.h"

namespace tb {

struct ProgramEnd : Exit {
  explicit ProgramEnd(int status) : Exit(status, "program ended", false) {}
  // The same with one line said on standard error once the terminal is restored.
  ProgramEnd(int status, std::string said) : Exit(status, std::move(said), true) {}
};

}  // namespace tb
