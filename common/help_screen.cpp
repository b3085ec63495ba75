/*
 * Flushes the texts before waiting, so they are visible while it reads keys, and catches the end
 * of input so that the screen is still cleared.
 */
#include "common/help_screen.h"

#include "platform/terminal/console.h"
#include "platform/terminal/keyboard.h"

namespace tb::common {

void ShowHelpScreen(Console& console, Keyboard& keyboard, std::span<const ScreenText> texts) {
  console.Clear();
  for (const ScreenText& t : texts) console.WriteAt(t.row, t.col, t.text);
  console.Flush();
  try {
    while (keyboard.Wait() != keys::Esc) {
    }
  } catch (const InputEnded&) {
  }
  console.Clear();
  console.Flush();
}

}  // namespace tb::common
