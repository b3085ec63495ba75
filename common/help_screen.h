#pragma once
// The help screen mechanism of LISTBLD and PICKPRT: clear, the texts, wait for Esc, clear.
#include <span>
#include <string>

namespace tb {
class Console;
class Keyboard;
}  // namespace tb

namespace tb::common {

struct ScreenText {
  int row;
  int col;
  std::string text;
};

// Writes each text at its place, then ignores every key but Esc (character 27). Input that
// ends counts as Esc.
void ShowHelpScreen(Console& console, Keyboard& keyboard, std::span<const ScreenText> texts);

}  // namespace tb::common
