#pragma once
#include <string>
#include <utility>

#include "shell/app.h"

namespace tb {

// The two lines the error window shows for an error number.
std::pair<std::string, std::string> ErrorLines(int number);

// The general error trap's window: returns when the operator presses Enter (back to the main
// menu); Esc ends the program with the error's number as status, leaving the screen as it is.
void ErrorWindow(App& app, int number);

}  // namespace tb
