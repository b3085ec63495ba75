#pragma once
// LISTBLD SETUP: the start times of lists B, C and D in hours and minutes, the progress
// line's coordinates; F2 saves (or deletes LISTBLD.VAL when all are defaults) and leaves.
#include <string>

#include "listbld/devices.h"
#include "listbld/listbld_setup.h"

namespace tb::listbld {

// Runs the screen until F2; `setup` then holds the values saved.
void RunSetupScreen(Devices& dev, const std::string& programName, const std::string& setupFileName,
                    ListbldSetup& setup);

}  // namespace tb::listbld
