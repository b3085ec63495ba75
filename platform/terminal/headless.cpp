/*
 * Tells whether a person sits at the terminal and makes pauses pass by sleeping, reporting no key.
 */
#include "platform/terminal/headless.h"

#include <unistd.h>

#include <chrono>
#include <thread>

namespace tb {

bool OnTerminal() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

bool NoKeyboard::WaitReady(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  return false;
}

}  // namespace tb
