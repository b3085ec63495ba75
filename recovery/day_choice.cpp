#include "recovery/day_choice.h"

#include "playlists/day_confirmation.h"
#include "screen/menurtns.h"
#include "task_kit/panel.h"

namespace tb {

namespace {

constexpr int kTextCol = 29;
constexpr int kDayTextCol = 12;

// The explanation window and the day menu; the chosen menu position, 0 for Esc.
int ExplanationAndDayMenu(App& app, const RecoveryScreen& screen) {
  Console& console = app.dev.console;
  BluePanel(console);
  FrameWindow(console, {.box = {4, 27, 21, 79}, .shadow = Shadow::Left, .title = screen.title,
                        .colours = {0, 5}, .titleColour = 14});
  console.SetColor(15, 5);
  for (const ExplanationLine& line : screen.lines) console.WriteAt(line.row, kTextCol, line.text);

  int top = screen.dayMenuTop;
  FrameWindow(console, {.box = {top, 10, top + 9, 23}, .shadow = Shadow::Left, .colours = {3, 3}});
  console.SetColor(0, 3);
  for (std::size_t i = 0; i < kDays.size(); ++i) {
    console.WriteAt(top + 1 + static_cast<int>(i), kDayTextCol, kDays[i].menuText);
  }
  console.SetColor(4, 3);
  console.WriteAt(top + 8, kDayTextCol, kMainMenuText);
  return BarMenu(console, app.dev.keyboard,
                 {.row = top, .col = 7, .shadow = Shadow::Left, .items = kDayMenuItems,
                  .colours = {0, 3}, .textColour = 15, .hotKeyColour = 4});
}

}  // namespace

const Day& ChooseRecoveryDay(App& app, const RecoveryScreen& screen) {
  return ChooseConfirmedDay(app, [&] { return ExplanationAndDayMenu(app, screen); },
                            screen.question);
}

}  // namespace tb
