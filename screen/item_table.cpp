#include "screen/item_table.h"

#include "platform/core/error.h"

namespace tb {

ItemTable ParseItems(std::string_view items, int origin) {
  if (items.empty() || items[0] < 'A' || items[0] > 'Z') {
    throw Error(err::IllegalFunctionCall, "menu items must start with a capital letter");
  }
  ItemTable table;
  MenuItem* current = nullptr;
  for (std::size_t i = 0; i < items.size(); ++i) {
    char c = items[i];
    if (c >= 'A' && c <= 'Z') {
      if (table.count == kMenuSlots) {
        throw Error(err::SubscriptOutOfRange, "more than 20 menu items");
      }
      current = &table.slots[table.count++];
      current->position = origin + static_cast<int>(i);
      current->hotKey = c;
    } else if (c == ' ') {
      continue;
    }
    if (current->length < kItemTextLength) current->text[current->length++] = c;
    if (current->length > table.width) table.width = current->length;
  }
  return table;
}

int RunMenu(Console& console, Keyboard& keyboard, const ItemTable& table, Key previous, Key next,
            const BarPainter& paintBar, const std::function<void()>& eachPass) {
  const int n = table.count;
  int selection = 1;
  for (;;) {
    if (eachPass) eachPass();
    paintBar(selection, true);
    for (bool redraw = false; !redraw;) {
      console.Flush();
      const Key key = keyboard.Wait().Upper();
      if (key == previous || key == next) {
        paintBar(selection, false);
        if (key == previous) {
          selection = selection == 1 ? n : selection - 1;
        } else {
          selection = selection == n ? 1 : selection + 1;
        }
        redraw = true;
      } else if (key == keys::Enter) {
        paintBar(selection, false);
        return selection;
      } else if (key == keys::Esc) {
        paintBar(selection, false);
        return 0;
      } else if (key.Char() >= 'A' && key.Char() <= 'Z') {
        for (int slot = 1; slot <= kMenuSlots; ++slot) {
          if (table.Item(slot).position != 0 && table.Item(slot).hotKey == key.Char()) {
            paintBar(selection, false);
            return slot;
          }
        }
        redraw = true;  // no such hot key: the bar is drawn again where it was
      }
    }
  }
}

}  // namespace tb
