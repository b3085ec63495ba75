#pragma once
// The texts of LISTBLD's help screen.
#include <string>
#include <vector>

#include "common/help_screen.h"

namespace tb::listbld {

std::vector<common::ScreenText> HelpTexts(const std::string& programName);

}  // namespace tb::listbld
