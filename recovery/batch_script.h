#pragma once
// A batch script written for one run: created afresh, run through the command interpreter,
// deleted again.
#include <initializer_list>
#include <string>
#include <string_view>

#include "shell/app.h"

namespace tb {

void RunBatchScript(App& app, std::string_view name, std::initializer_list<std::string> lines);

}  // namespace tb
