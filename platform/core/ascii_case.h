#pragma once
// Letter case as DOS and BASIC see it: a-z and A-Z only, every other byte as it is.
#include <string>
#include <string_view>

namespace tb {

std::string UpperAscii(std::string_view text);
std::string LowerAscii(std::string_view text);

}  // namespace tb
