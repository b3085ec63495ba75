/*
 * Pads text to a print column and blanks its control bytes.
 */
#include "printout/printer_text.h"

#include "platform/printer/printer.h"

namespace tb {

void MoveToColumn(std::string& text, int column) {
  std::size_t lineStart = text.rfind('\n');
  lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
  std::size_t used = text.size() - lineStart;
  std::size_t wanted = static_cast<std::size_t>(column - 1);
  // For column 10, nine characters are just enough and get no blanks; ten have passed it and start
  // a new line.
  if (used > wanted) {
    text += kLineEnd;
    used = 0;
  }
  text.append(wanted - used, ' ');
}

std::string PrinterSafe(std::string_view text) {
  std::string safe(text);
  for (char& c : safe) {
    // Unsigned, or bytes from 80h up could count as negative and be blanked.
    auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) c = ' ';
  }
  return safe;
}

}  // namespace tb
