#pragma once
// Drawing primitives the kit's routines share.
#include <string_view>

#include "platform/terminal/console.h"
#include "screen/screen_types.h"

namespace tb {

// Writes the text from (row, col) in the colours given, which become the current ones.
// Cells off the screen are skipped (a bar may start left of column 1); every byte is drawn
// as its glyph, so nothing rings or wraps.
void PaintAt(Console& console, int row, int col, std::string_view text, ColourPair colours);

}  // namespace tb
