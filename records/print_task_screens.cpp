#include "records/print_task_screens.h"

#include "screen/menurtns.h"
#include "task_kit/panel.h"
#include "task_kit/read_yes_no.h"

namespace tb {

bool ChoosePrint(App& app, const PrintMenu& menu) {
  Console& console = app.dev.console;
  for (;;) {
    BluePanel(console);
    FrameWindow(console, {.box = {8, menu.left, 11, menu.right}, .shadow = Shadow::Left,
                          .colours = {3, 3}});
    console.SetColor(0, 3);
    console.WriteAt(9, menu.left + 2, menu.printText);
    console.SetColor(16, 3);
    console.Print(menu.notice);
    console.SetColor(4, 3);
    console.WriteAt(10, menu.left + 2, "-Main Menu");
    int choice = BarMenu(console, app.dev.keyboard,
                         {.row = 8, .col = menu.left - 2, .shadow = Shadow::Left, .items = "P Q",
                          .colours = {0, 3}, .textColour = 15, .hotKeyColour = 4});
    if (choice == 1) return true;
    if (choice == 2) return false;
  }
}

void RedWindowText(Console& console, int foreground, std::string_view text) {
  FrameWindow(console, {.box = {9, 21, 13, 59}, .shadow = Shadow::Left, .colours = {0, 4}});
  console.SetColor(foreground, 4);
  CenterText(console, text, 11, 0);
  console.Flush();
}

bool ReadyToPrint(App& app) {
  app.dev.speaker.Bell();
  RedWindowText(app.dev.console, 14, "Ready to print? (Y/N)");
  return ReadYesNo(app);
}

}  // namespace tb
