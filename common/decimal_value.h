#pragma once
// Text to number the way LISTBLD and PICKPRT convert what they read and what is typed.
#include <optional>
#include <string_view>

namespace tb::common {

// A decimal integer in 16-bit range: leading blanks, an optional sign, digits and nothing
// after them. nullopt for anything else (empty text, letters, a trailing blank, overflow).
std::optional<int> DecimalValue(std::string_view text);

}  // namespace tb::common
