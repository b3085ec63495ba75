#pragma once
// MENURTNS: framed windows with shadows, bar menus with hot keys, and small text helpers.
// Positions and colours as in screen_types.h; colour numbers out of range are reduced
// (foreground modulo 32, hot keys modulo 16, background modulo 8).
#include <string>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/core/exit.h"
#include "platform/terminal/console.h"
#include "platform/terminal/keyboard.h"
#include "screen/screen_types.h"

namespace tb {

// Which side of a window its shadow falls on, one row below and one column beside it.
enum class Shadow { None, Left, Right };

struct FrameOptions {
  Rect box{};
  Shadow shadow = Shadow::None;
  std::string_view title{};  // in the top edge, cut from its end to fit between the corners
  ColourPair colours{};      // the frame's colour on the window's background
  int titleColour = 0;       // on the window's background
};

// A double-line box with its interior cleared to the background. The box is clamped to the
// screen (and to room for its shadow's column) and made at least two columns wide.
void FrameWindow(Console& console, const FrameOptions& window);

// Darkens one cell, keeping its character: dark grey on black, blinking when it blinked.
void ShadowCell(Console& console, int row, int col);

struct BarMenuOptions {
  int row = 0;  // the window's top row; item i stands in row + i
  int col = 0;  // the bar's first column, one right of the window's left edge
  Shadow shadow = Shadow::None;
  std::string_view title{};
  std::string_view items{};  // the item string
  ColourPair colours{};      // the frame's colour on the menu's background
  int textColour = 0;        // the items' colour on the menu's background
  int hotKeyColour = 0;      // the hot keys' and the title's colour, and the bar's background
};

// A vertical menu of the items in `items` (each upper-case letter starts an item and is its
// hot key; plain blanks are dropped). Returns the chosen item, 1 to n, or 0 for Esc.
int BarMenu(Console& console, Keyboard& keyboard, const BarMenuOptions& menu);

struct LineMenuOptions {
  int row = 0;
  int col = 0;  // where the item string starts
  std::string_view items{};
  ColourPair colours{};  // the items' colour on their background
  int hotKeyColour = 0;  // the hot keys' colour, and the bar's background
};

// The one-row variant: the items stand on one row from `col`; Left and Right move the bar.
// Items that run past column 80 clear the screen for a two-line message and raise
// MenuDoesNotFit.
int LineMenu(Console& console, Keyboard& keyboard, const LineMenuOptions& menu);

// A menu whose items do not fit on the screen: the program ends with status 1, its screen
// (the kit's message) left standing.
struct MenuDoesNotFit : Exit {
  MenuDoesNotFit() : Exit(1, "Cannot create menu - String too long", false) {}
};

// "March 7, 1992".
std::string DateText(Clock& clock);
// "9:30 am".
std::string TimeText(Clock& clock);

// Shows the prompt at (row, col), ends the line and waits for one key, returned as read.
Key WaitKeyAt(Console& console, Keyboard& keyboard, int row, int col, std::string_view prompt);

// Prints the text at (row, col) in the current colours and hides the cursor; column 0
// centres it (column 40 - length / 2).
void CenterText(Console& console, std::string_view text, int row, int col);

}  // namespace tb
