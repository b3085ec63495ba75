/*
 * Reads a typed line, changing buffer and screen together for each character or Backspace, so that
 * both stay equally long until Enter returns the line.
 */
#include "platform/keyboard.h"

#include "platform/console.h"

namespace tb {

Key Upper(Key key) {
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 32);
  return key;
}

std::string ReadLine(Keyboard& keyboard, Console& console, std::size_t maxLength, char echo) {
  std::string line;
  line.reserve(maxLength);  // no reallocation leaves stray copies of what was typed
  for (;;) {
    console.Flush();
    Key key = keyboard.Wait();
    if (keys::IsExtended(key) || key.empty()) continue;
    // Unsigned, so that characters from 128 up are not negative and pass the test against 32.
    unsigned char c = static_cast<unsigned char>(key[0]);
    if (c == keys::Enter) return line;
    if (c == keys::Backspace) {
      if (line.empty()) continue;
      line.pop_back();
      int col = console.CursorCol() - 1;
      int row = console.CursorRow();
      // Backspace crosses a wrapped line: from column 1 of row 5, col is 0 and becomes kCols on
      // row 4.
      if (col < 1) {
        col = kCols;
        --row;
      }
      console.Locate(row, col);
      console.Print(" ");
      console.Locate(row, col);
      continue;
    }
    if (c < 32 || line.size() >= maxLength) continue;
    line += static_cast<char>(c);
    console.Print(std::string_view(echo ? &echo : &key[0], 1));
  }
}

}  // namespace tb
