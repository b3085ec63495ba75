/*
 * Puts a yes or no question in a box and builds on it a loop that ends only with a confirmed day
 * or an exception. The caller supplies the day menu and must let ShowMainMenu pass through.
 */
#include "playlists/day_confirmation.h"

#include <string>

#include "screen/menurtns.h"
#include "task_kit/read_yes_no.h"

namespace tb {

bool ConfirmDay(App& app, std::string_view question) {
  Console& console = app.dev.console;
  app.dev.speaker.Bell();
  FrameWindow(console, {.box = {9, 20, 15, 60}, .shadow = Shadow::Left, .colours = {0, 4}});
  console.SetColor(15, 4);
  CenterText(console, question, 11, 0);
  console.SetColor(14, 4);
  CenterText(console, "Are you sure? (Y/N)", 13, 0);
  return ReadYesNo(app);
}

const Day& ChooseConfirmedDay(App& app, const std::function<int()>& dayMenu,
                              std::string_view question) {
  // One past the last day, so it follows the size of the day table.
  constexpr int kMainMenuItem = static_cast<int>(kDays.size()) + 1;
  for (;;) {
    const int choice = dayMenu();
    if (choice == kMainMenuItem) throw ShowMainMenu{};
    if (choice < 1 || choice > kMainMenuItem) continue;
    // The checks above leave only 1 to the number of days here. The reference returned points into
    // kDays, not at a local copy.
    const Day& day = kDays[static_cast<std::size_t>(choice - 1)];
    if (ConfirmDay(app, std::string(question) + std::string(day.title))) return day;
  }
}

}  // namespace tb
