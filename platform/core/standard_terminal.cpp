/*
 * Asks isatty about each stream; a closed descriptor counts as no terminal.
 */
#include "platform/core/standard_terminal.h"

#include <unistd.h>

namespace tb {

bool StdoutIsTerminal() { return isatty(STDOUT_FILENO) == 1; }
bool StderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace tb
