#pragma once
// One run of PICKPRT, the pull-list printer: PICKPRT <day> | HELP | SETUP.
#include <string_view>
#include <vector>

#include "pickprt/devices.h"

namespace tb::pickprt {

// `ownPath` is the path the program was started by (it gives the program name), `args` the
// arguments after it. An unexpected file error ends the run with the run-time error report
// (ProgramEnd with the error's number).
void RunPickprt(std::string_view ownPath, const std::vector<std::string>& args,
                Devices& devices);

}  // namespace tb::pickprt
