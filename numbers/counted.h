#pragma once
// A count with its noun, as the programs' own messages write it: "1 log", "2 logs", "0 logs".
#include <string>
#include <string_view>

namespace tb {

// The plural is the noun and "s".
std::string Counted(long long count, std::string_view noun);

}  // namespace tb
