#pragma once
// Line building as PRINT does it on the printer and in text files.
#include <string>
#include <string_view>

namespace tb {

// TAB(column): blanks up to `column` (from 1) on the text's last line; when that line has
// already passed it, a line end and blanks to `column` on the new line.
void MoveToColumn(std::string& text, int column);

// Text from outside (a title, a cassette number, a VTR byte) as it may reach the printer: a
// byte that would move the paper or the head or start a control sequence (00h-1Fh, 7Fh) is a
// blank; every printable code page 437 character stays as it is.
std::string PrinterSafe(std::string_view text);

}  // namespace tb
