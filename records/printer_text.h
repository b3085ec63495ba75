#pragma once
// Line building as PRINT does it on the printer and in text files.
#include <string>

#include "platform/printer.h"

namespace tb {

// TAB(column): blanks up to `column` (from 1) on the text's last line; when that line has
// already passed it, a line end and blanks to `column` on the new line.
void MoveToColumn(std::string& text, int column);

inline constexpr const char* kLineEnd = "\r\n";
inline constexpr const char* kFormFeed = "\f";

// A printing task's last page: one form feed and a line end through a channel of its own.
void SendClosingFormFeed(Printer& printer);

}  // namespace tb
