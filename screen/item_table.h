#pragma once
// The item table both bar menus build from an item string.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/terminal/console.h"
#include "platform/terminal/keyboard.h"

namespace tb {

inline constexpr int kMenuSlots = 20;
inline constexpr int kItemTextLength = 76;

struct MenuItem {
  int position = 0;  // 0 in an empty slot
  int length = 0;
  char hotKey = ' ';
  std::string text = std::string(kItemTextLength, ' ');
};

struct ItemTable {
  std::array<MenuItem, kMenuSlots> slots;
  int count = 0;
  int width = 0;  // the longest item's length
  const MenuItem& Item(int number) const { return slots[number - 1]; }
};

// Each upper-case letter starts an item and is its hot key, blanks are dropped, anything else
// joins the current item. An item's position is `origin` plus the letter's offset in `items`.
// Raises 5 for a string that does not start with a letter and 9 for more than 20 items.
ItemTable ParseItems(std::string_view items, int origin);

// Draws (lit) or removes the highlight bar on one item.
using BarPainter = std::function<void(int number, bool lit)>;

// The keyboard loop of a bar menu: `previous` and `next` are the keys that move the bar
// (wrapping), Enter takes the highlighted item, a hot key in either case takes its item at
// once, Esc gives 0. `eachPass` runs before the bar is drawn on every pass. The bar is removed
// before returning.
int RunMenu(Console& console, Keyboard& keyboard, const ItemTable& table, Key previous, Key next,
            const BarPainter& paintBar, const std::function<void()>& eachPass);

}  // namespace tb
