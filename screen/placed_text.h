#pragma once
// Screen texts given as a table: each at its row and column in its colours, or running on
// from the end of the previous one when its column is 0.
#include <span>
#include <string_view>

#include "platform/terminal/console.h"
#include "screen/screen_types.h"

namespace tb {

struct PlacedText {
  int row;
  int col;  // 0: right after the previous text
  ColourPair colours;
  std::string_view text;
};

void PaintTexts(Console& console, std::span<const PlacedText> texts);

}  // namespace tb
