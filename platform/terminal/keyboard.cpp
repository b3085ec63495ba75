/*
 * Edits one line of typed input: each pass flushes the screen, blocks for a key, then changes text
 * and echo together.
 */
#include "platform/terminal/keyboard.h"

#include "platform/terminal/console.h"

namespace tb {

std::string ReadLine(Keyboard& keyboard, Console& console, std::size_t maxLength, char echo) {
  std::string line;
  line.reserve(maxLength);  // no reallocation leaves stray copies of what was typed
  for (;;) {
    console.Flush();
    const Key key = keyboard.Wait();
    if (key.IsExtended()) continue;
    if (key == keys::Enter) return line;
    if (key == keys::Backspace) {
      if (line.empty()) continue;
      line.pop_back();
      int col = console.CursorCol() - 1;
      int row = console.CursorRow();
      // The echo wrapped: from row 5, column 1, the character to blank is at row 4, column kCols.
      if (col < 1) {
        col = kCols;
        --row;
      }
      console.Locate(row, col);
      console.Print(" ");
      console.Locate(row, col);
      continue;
    }
    const char typed = key.Char();
    // Without the cast, bytes from 128 up could turn negative and be dropped as control codes.
    if (static_cast<unsigned char>(typed) < 32 || line.size() >= maxLength) continue;
    line += typed;
    const char shown = echo ? echo : typed;
    console.Print(std::string_view(&shown, 1));
  }
}

}  // namespace tb
