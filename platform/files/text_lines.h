#pragma once
// DOS text as every reader of the station takes it: a Ctrl-Z byte ends the text, and a line
// ends at CR LF, CR or LF.
#include <cstddef>
#include <string_view>

namespace tb {

inline constexpr char kCtrlZ = 26;

// The text before its first Ctrl-Z byte; all of it when there is none.
std::string_view TextBeforeCtrlZ(std::string_view text);

// The line that starts at `pos`, without its line end; `pos` moves past that line end. At
// the end of the text: "", `pos` unchanged.
std::string_view NextLine(std::string_view text, std::size_t& pos);

}  // namespace tb
