#pragma once
#include <string>
#include <utility>

#include "platform/core/error.h"
#include "task_kit/app.h"

namespace tb {

// The two lines the error window shows for an error number.
std::pair<std::string, std::string> ErrorLines(int number);
// The same for an error; a damaged file is named with its problem instead ("cassette.rpt is
// damaged: line 12 is not a count!"), an explained error in its own words.
std::pair<std::string, std::string> ErrorLines(const Error& error);

// The general error trap's window: returns when the operator presses Enter (back to the main
// menu); Esc ends the program with the error's number as status, leaving the screen as it is.
void ErrorWindow(App& app, int number);
void ErrorWindow(App& app, const Error& error);

}  // namespace tb
