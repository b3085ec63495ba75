/*
 * Sets the current colours once, then puts each byte with the resulting attribute into consecutive
 * cells of one row.
 */
#include "screen/paint.h"

namespace tb {

void PaintAt(Console& console, int row, int col, std::string_view text, ColourPair colours) {
  console.SetColor(colours.foreground, colours.background);
  std::uint8_t attr = console.Attribute();
  for (char c : text) {
    console.Put(row, col++, static_cast<std::uint8_t>(c), attr);
  }
}

}  // namespace tb
