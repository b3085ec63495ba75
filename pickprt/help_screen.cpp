/*
 * Fills in the help text as a table of row, column and text entries and hands it to the shared
 * help screen, which shows it and deals with the keyboard.
 */
#include "pickprt/help_screen.h"

#include <string>
#include <vector>

#include "common/help_screen.h"

namespace tb::pickprt {

void ShowPickprtHelp(Console& console, Keyboard& keyboard, std::string_view programName) {
  // A string of its own, because the heading and row 10 join literals to it with +.
  const std::string name(programName);
  // Row 16's example always says PICKPRT, whatever the program file is called.
  const std::vector<common::ScreenText> texts = {
      {5, 32, name + " PROGRAM"},
      {7, 15, "This program reads TAPEBANK play lists and prints"},
      {8, 15, "pull lists for the carts contained in them."},
      {10, 15, "Type " + name + " XXX to print pull lists from play lists"},
      {11, 15, "which have the same constant name part XXX in the"},
      {12, 15, "standard filename format A-XXX.LST, B-XXX.LST, etc."},
      {13, 15, "String XXX may be one to four characters long."},
      {15, 15, "Example:  if the play list files are named A-MON.LST,"},
      {16, 15, "B-MON.LST, C-MON.LST, etc. then type PICKPRT MON."},
      {18, 35, "Press <Esc>"},
  };
  common::ShowHelpScreen(console, keyboard, texts);
}

}  // namespace tb::pickprt
