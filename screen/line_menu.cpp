/*
 * Paints the item string on one row, reads those cells back from the console and parses them, then
 * gives RunMenu the resulting table with callbacks that paint the bar and the hot keys. The width
 * check comes first, so a string that is too long never reaches the row.
 */
#include <string>

#include "screen/item_table.h"
#include "screen/menurtns.h"
#include "screen/paint.h"

namespace tb {

namespace {

[[noreturn]] void StringTooLong(Console& console) {
  console.Clear();
  console.WriteAt(10, 20, "Cannot create menu - String too long");
  console.WriteAt(11, 20, "Please shorten length of either Menu$ or Col");
  console.Flush();
  throw MenuDoesNotFit();
}

// The items as the screen row holds them, from `col` for `length` cells.
std::string ReadBack(const Console& console, int row, int col, int length) {
  std::string text;
  for (int c = col; c < col + length; ++c) text += static_cast<char>(console.At(row, c).ch);
  return text;
}

// For a text of blanks find_last_not_of gives npos, npos + 1 wraps to 0 and everything is erased.
std::string TrimRight(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

int LineMenu(Console& console, Keyboard& keyboard, const LineMenuOptions& menu) {
  const ColourPair text{menu.colours.foreground % 32, menu.colours.background % 8};
  const ColourPair hotKeyText{menu.hotKeyColour % 16, text.background};
  const ColourPair bar{15, hotKeyText.foreground};
  const int row = menu.row;
  const int length = static_cast<int>(menu.items.size());
  // The bar adds a blank after the last item, at column col + length, so that column must exist
  // too.
  if (length + menu.col > kCols) StringTooLong(console);

  PaintAt(console, row, menu.col, menu.items, text);
  const ItemTable table = ParseItems(ReadBack(console, row, menu.col, length), menu.col);

  auto hotKey = [&](int number) {
    const MenuItem& item = table.Item(number);
    PaintAt(console, row, item.position, std::string(1, item.hotKey), hotKeyText);
  };
  auto hotKeys = [&] {
    for (int i = 1; i <= table.count; ++i) hotKey(i);
  };
  auto paintBar = [&](int number, bool lit) {
    const MenuItem& item = table.Item(number);
    // The bar starts one column early: "Quit" at column 10 covers 9 to 14. Unlighting repaints the
    // same cells in the text colours, hot key included, so the hot key is drawn again.
    PaintAt(console, row, item.position - 1, " " + TrimRight(item.text) + " ", lit ? bar : text);
    if (!lit) hotKey(number);
  };
  return RunMenu(console, keyboard, table, keys::Left, keys::Right, paintBar, hotKeys);
}

}  // namespace tb
