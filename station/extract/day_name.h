#pragma once
// The day argument of EXTRACT and MAKEDAY names files in the current directory only.
#include <string>
#include <string_view>
#include <vector>

namespace tb::station {

// A day name that cannot reach another directory or change a file's extension: not empty,
// no path separator, no dot, no control character.
bool IsPlainDayName(std::string_view day);

// The command line of EXTRACT and MAKEDAY: one plain day name. Throws std::invalid_argument
// "one day, such as MON" for anything else.
std::string DayCommandLine(const std::vector<std::string>& args);

}  // namespace tb::station
