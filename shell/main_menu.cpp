/*
 * Runs the menu loop: a pass draws the whole screen, waits in BarMenu for a choice, logs it and
 * calls the matching task, and exceptions either bring control back to the loop or leave it.
 * MainMenuItems supplies both the bar menu and the names for the log, so their numbering agrees.
 * Choices count from 1 but the task table from 0, and entry 8 has no task.
 */
#include "shell/main_menu.h"

#include <array>

#include "platform/core/error.h"
#include "screen/item_table.h"
#include "screen/menurtns.h"
#include "screen/placed_text.h"
#include "station_log/station_log.h"
#include "task_kit/error_window.h"
#include "task_kit/panel.h"

namespace tb {

namespace {

// The menu items named in the notes stand out black on cyan.
constexpr std::array<PlacedText, 4> kDiskNote{{
    {19, 3, {7, 1}, "With the exception of "},
    {19, 0, {0, 3}, " Print pull-lists "},
    {19, 0, {7, 1}, ",  you should put the TapeBank disk"},
    {20, 3, {7, 1}, "into the B Drive before making a menu selection."},
}};

// Pieces with column 0 run on from the one before, so rewording one needs no new columns for the
// rest of its row.
constexpr std::array<PlacedText, 7> kPasswordNote{{
    {22, 4, {0, 3}, " Usage Report "},
    {22, 0, {7, 1}, ", "},
    {22, 0, {0, 3}, " Cassette report "},
    {22, 0, {7, 1}, ", and "},
    {22, 0, {0, 3}, " Format a disk "},
    {22, 0, {7, 1}, " require a Password"},
    {23, 4, {7, 1}, "use by Engineering."},
}};

void WriteLines(Console& console, int row, int col, std::initializer_list<const char*> lines) {
  for (const char* line : lines) console.WriteAt(row++, col, line);
}

void HelpTexts(Console& console) {
  console.SetColor(14, 1);
  console.WriteAt(3, 30, "About these utilities...");
  console.SetColor(7, 1);
  WriteLines(console, 4, 30,
             {"This is a set of tools that enables you to use a",
              "PC to perform  many tasks that, in the past, had",
              "to be done at the TapeBank control console."});
  WriteLines(console, 8, 30,
             {"This is the MAIN MENU.  Move the cursor-bar with",
              "the up/down arrow keys & press ENTER....or press",
              "just the *HOT KEY* (red letter) of the selection", "you need."});
  console.SetColor(7, 4);
  console.WriteAt(13, 31, "(Do not press ENTER if you select by letter!!)");
  console.SetColor(7, 1);
  WriteLines(console, 15, 3,
             {"All other menus allow you to return to this menu by pressing Q.  Pressing Q",
              "now will terminate this program. Also, when a task has been completed, this",
              "program will terminate."});
  PaintTexts(console, kDiskNote);
  PaintTexts(console, kPasswordNote);
}

// The entry as the station log names it: "Usage report", without the password mark.
std::string EntryName(int choice) {
  // Column 0 will do here, as the item positions are not used.
  const ItemTable table = ParseItems(MainMenuItems(), 0);
  const MenuItem& item = table.Item(choice);
  std::string name = item.text.substr(0, static_cast<std::size_t>(item.length));
  for (char& c : name) {
    if (c == '\xFF') c = ' ';
  }
  // Without a mark find gives npos and the name stays whole. "Usage report    ***" loses its mark
  // here and the blanks before it in the next step.
  name = name.substr(0, name.find("***"));
  return name.substr(0, name.find_last_not_of(' ') + 1);
}

}  // namespace

// A capital letter starts an item, so the later words of an entry must stay in small letters. The
// filler bytes line up the three marks: 12 + 4 + 3, 15 + 1 + 3 and 13 + 3 + 3 all make 19 cells.
std::string MainMenuItems() {
  const std::string b(1, '\xFF');
  return "Make" + b + "new" + b + "playlists" + "As-run" + b + "log" + b + "printout" +
         "Retrieve" + b + "playlists" + "Print" + b + "pull-lists" + "Usage" + b + "report" +
         std::string(4, '\xFF') + "***" + "Cassette" + b + "report" + b + "***" + "Format" + b +
         "a" + b + "disk" + std::string(3, '\xFF') + "***" + "Quit";
}

int MainMenuChoice(App& app) {
  Console& console = app.dev.console;
  console.ShowCursor(false);
  // The frame and the help texts have to be drawn first, because BarMenu returns only once a
  // choice is made.
  TitleFrame(console);
  HelpTexts(console);
  return BarMenu(console, app.dev.keyboard,
                 {.row = 3, .col = 5, .shadow = Shadow::Left, .title = " MAIN MENU ",
                  .items = MainMenuItems(), .colours = {0, 3}, .textColour = 0, .hotKeyColour = 4});
}

void MainMenu(App& app, const TaskTable& tasks) {
  for (;;) {
    // The try stands inside the loop, so a caught exception ends one pass and the next draws the
    // menu again.
    try {
      int choice = MainMenuChoice(app);
      // Logged before the call, so a task that throws still leaves its entry. Esc gives 0, which
      // matches none of these tests, and the menu simply comes up again.
      if (choice >= 1 && choice <= 8) station_log::TaskChosen(EntryName(choice));
      if (choice == 8) EndProgram(app);
      // Calling an empty std::function would throw bad_function_call, so an entry without a task
      // is passed over.
      if (choice >= 1 && choice <= 7 && tasks[choice - 1]) tasks[choice - 1](app);
    } catch (const ShowMainMenu&) {
    } catch (const JobFailure& e) {
      // Shown whichever trap is set. An exception out of ErrorWindow leaves the loop, since the
      // handlers of one try do not cover each other.
      ErrorWindow(app, e);
    } catch (const Error& e) {
      if (app.trap != ErrorTrap::General) throw;
      ErrorWindow(app, e);
    }
  }
}

void StartTbutil(App& app, const TaskTable& tasks) {
  app.dev.console.Clear();
  app.dev.console.SetColor(7, 0);
  MainMenu(app, tasks);
}

}  // namespace tb
