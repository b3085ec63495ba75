#pragma once
// Line building as PRINT does it on the printer and in text files.
#include <string>

namespace tb {

// TAB(column): blanks up to `column` (from 1) on the text's last line; when that line has
// already passed it, a line end and blanks to `column` on the new line.
void MoveToColumn(std::string& text, int column);

}  // namespace tb
