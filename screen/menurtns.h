#pragma once
// MENURTNS: framed windows with shadows, bar menus with hot keys, and small text helpers.
// Positions are rows 1-25 and columns 1-80; colours are the PC's text colour numbers
// (foreground 0-31, 16-31 blinking; background 0-7).
#include <string>
#include <string_view>

#include "platform/core/clock.h"
#include "platform/core/exit.h"
#include "platform/terminal/console.h"
#include "platform/terminal/keyboard.h"

namespace tb {

// A double-line box with its interior cleared to the background, an optional title in its top
// edge and a shadow "L" (lower left) or "R" (lower right), any other text none.
void FrameWindow(Console& console, int top, int left, int bottom, int right,
                 std::string_view shadow, std::string_view title, int frameColour,
                 int background, int titleColour);

// Darkens one cell, keeping its character: dark grey on black, blinking when it blinked.
void ShadowCell(Console& console, int row, int col);

// A vertical menu of the items in `items` (each upper-case letter starts an item and is its
// hot key; plain blanks are dropped). Returns the chosen item, 1 to n, or 0 for Esc.
int BarMenu(Console& console, Keyboard& keyboard, int row, int col, std::string_view shadow,
            std::string_view title, std::string_view items, int frameColour, int background,
            int textColour, int hotKeyColour);

// The one-row variant: the items stand on one row from `col`; Left and Right move the bar.
// Items that run past column 80 clear the screen for a two-line message and raise
// MenuDoesNotFit.
int LineMenu(Console& console, Keyboard& keyboard, int row, int col, std::string_view items,
             int textColour, int background, int hotKeyColour);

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
