#pragma once
// Whether standard output or standard error is a terminal (a person reads it, not a script).

namespace tb {

bool StdoutIsTerminal();
bool StderrIsTerminal();

}  // namespace tb
