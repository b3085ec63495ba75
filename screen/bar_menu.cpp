#include <string>

#include "screen/item_table.h"
#include "screen/menurtns.h"
#include "screen/paint.h"

namespace tb {

int BarMenu(Console& console, Keyboard& keyboard, const BarMenuOptions& menu) {
  const int background = menu.colours.background % 8;
  const int frameColour = menu.colours.foreground % 32;
  const ColourPair text{menu.textColour % 32, background};
  const ColourPair hotKeyText{menu.hotKeyColour % 16, background};
  const ColourPair bar{15, hotKeyText.foreground};
  const int row = menu.row;
  const int col = menu.col;

  const ItemTable table = ParseItems(menu.items, 1);
  const int n = table.count;
  const int w = table.width;
  FrameWindow(console, {.box = {row, col - 1, row + n + 1, col + w + 2},
                        .shadow = menu.shadow,
                        .title = menu.title,
                        .colours = {frameColour, background},
                        .titleColour = hotKeyText.foreground});

  auto padded = [&](int number) { return table.Item(number).text.substr(0, w); };
  auto hotKey = [&](int number) {
    PaintAt(console, row + number, col + 1, std::string(1, table.Item(number).hotKey),
            hotKeyText);
  };
  for (int i = 1; i <= n; ++i) {
    PaintAt(console, row + i, col + 1, padded(i), text);
    hotKey(i);
  }

  auto paintBar = [&](int number, bool lit) {
    PaintAt(console, row + number, col, " " + padded(number) + " ", lit ? bar : text);
    if (!lit) hotKey(number);
  };
  return RunMenu(console, keyboard, table, keys::Up, keys::Down, paintBar, nullptr);
}

}  // namespace tb
