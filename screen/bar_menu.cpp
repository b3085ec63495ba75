#include <string>

#include "screen/item_table.h"
#include "screen/menurtns.h"
#include "screen/paint.h"

namespace tb {

int BarMenu(Console& console, Keyboard& keyboard, int row, int col, std::string_view shadow,
            std::string_view title, std::string_view items, int frameColour, int background,
            int textColour, int hotKeyColour) {
  frameColour %= 32;
  hotKeyColour %= 16;
  textColour %= 32;
  background %= 8;

  const ItemTable table = ParseItems(items, 1);
  const int n = table.count;
  const int w = table.width;
  FrameWindow(console, row, col - 1, row + n + 1, col + w + 2, shadow, title, frameColour,
              background, hotKeyColour);

  auto padded = [&](int number) { return table.Item(number).text.substr(0, w); };
  auto hotKey = [&](int number) {
    PaintAt(console, row + number, col + 1, std::string(1, table.Item(number).hotKey),
            hotKeyColour, background);
  };
  for (int i = 1; i <= n; ++i) {
    PaintAt(console, row + i, col + 1, padded(i), textColour, background);
    hotKey(i);
  }

  auto paintBar = [&](int number, bool lit) {
    std::string bar = " " + padded(number) + " ";
    if (lit) {
      PaintAt(console, row + number, col, bar, 15, hotKeyColour);
    } else {
      PaintAt(console, row + number, col, bar, textColour, background);
      hotKey(number);
    }
  };
  return RunMenu(console, keyboard, table, keys::Up, keys::Down, paintBar, nullptr);
}

}  // namespace tb
