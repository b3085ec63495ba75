/*
 * Prints the table strictly in order, because an entry with column 0 starts wherever the cursor
 * was left.
 */
#include "screen/placed_text.h"

namespace tb {

void PaintTexts(Console& console, std::span<const PlacedText> texts) {
  for (const PlacedText& t : texts) {
    if (t.col != 0) console.Locate(t.row, t.col);
    console.SetColor(t.colours.foreground, t.colours.background);
    console.Print(t.text);
  }
}

}  // namespace tb
