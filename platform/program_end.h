#pragma once
// Ending the program with an exit status, from anywhere: the program's main catches it,
// restores the terminal and exits with the status.
namespace tb {

struct ProgramEnd {
  int status = 0;
};

}  // namespace tb
