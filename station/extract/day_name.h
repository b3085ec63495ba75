#pragma once
// The day argument of EXTRACT and MAKEDAY names files in the current directory only.
#include <string_view>

namespace tb::station {

// A day name that cannot reach another directory or change a file's extension: not empty,
// no path separator, no dot, no control character.
bool IsPlainDayName(std::string_view day);

}  // namespace tb::station
