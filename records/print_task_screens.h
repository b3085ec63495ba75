#pragma once
// The screens the two printing tasks share: a menu of "print" and "-Main Menu", and the
// "Ready to print?" question.
#include <string_view>

#include "task_kit/app.h"

namespace tb {

struct PrintMenu {
  int left;                     // the cyan window's left column; the texts stand 2 further on
  int right;
  std::string_view printText;   // black on cyan
  std::string_view notice;      // blinking black on cyan, right after it (may be empty)
};

// Shows the menu until P (true) or Q (false) is picked; Esc draws it again.
bool ChoosePrint(App& app, const PrintMenu& menu);

// The red window of rows 9-13, columns 21-59 with one line centred on row 11.
void RedWindowText(Console& console, int foreground, std::string_view text);

// A beep and "Ready to print? (Y/N)" in the red window: true for Y, false for N.
bool ReadyToPrint(App& app);

}  // namespace tb
