/*
 * Sounds the alarm, paints the two windows of fixed text, then asks through a bar menu until the
 * operator exits or goes on without pull lists.
 */
#include <array>

#include "playlists/make_playlists.h"
#include "screen/menurtns.h"
#include "screen/placed_text.h"
#include "task_kit/alarm.h"
#include "task_kit/panel.h"

namespace tb {

namespace {

// Column 0 continues where the previous entry ended, so entries must stay in order: " Exit " fills
// columns 12 to 17, " - " 18 to 20, and "terminates" starts at 21, where row 9 begins too.
constexpr std::array<PlacedText, 7> kChoices{{
    {6, 12, {15, 4}, "You have two choices:"},
    {8, 12, {15, 3}, " Exit "},
    {8, 0, {15, 4}, " - terminates this program, allowing you to correct"},
    {9, 21, {15, 4}, "the printer problem and then restart."},
    {11, 12, {15, 3}, " Continue "},
    {11, 0, {15, 4}, " - lets you to proceed with the log upload from"},
    {12, 21, {15, 4}, "Traffic and make the Playlists."},
}};

// Row 19 is the widest: 14 + 10 + 12 characters from column 33 end at 68, just short of the
// window's right edge at 69.
constexpr std::array<PlacedText, 11> kWarning{{
    {15, 33, {14, 6}, "Selecting "},
    {15, 0, {15, 3}, " Continue "},
    {15, 0, {14, 6}, " will result in"},
    {16, 33, {14, 6}, "normal Playlist creation but there"},
    {17, 33, {14, 6}, "will be "},
    {17, 0, {30, 6}, "NO PULL LISTS "},
    {17, 0, {14, 6}, "printed!"},
    {19, 33, {14, 6}, "Please select "},
    {19, 0, {15, 3}, " Continue "},
    {19, 0, {14, 6}, " only if the"},
    {20, 33, {14, 6}, "problem can't be quickly corrected."},
}};

}  // namespace

void PrinterProblemDialog(App& app) {
  Console& console = app.dev.console;
  Alarm(app.dev.speaker);
  BluePanel(console);
  FrameWindow(console, {.box = {4, 10, 22, 70}, .shadow = Shadow::Left,
                        .title = " THERE'S A PROBLEM WITH THE PRINTER! ", .colours = {14, 4},
                        .titleColour = 15});
  PaintTexts(console, kChoices);
  // Lies over the first window, so it must be drawn after it.
  FrameWindow(console, {.box = {14, 31, 21, 69}, .shadow = Shadow::Left, .title = " WARNING! ",
                        .colours = {0, 6}, .titleColour = 14});
  PaintTexts(console, kWarning);
  for (;;) {
    switch (BarMenu(console, app.dev.keyboard,
                    {.row = 15, .col = 17, .shadow = Shadow::Left, .title = " SELECT: ",
                     .items = "Exit Continue", .colours = {0, 3}, .textColour = 15,
                     .hotKeyColour = 4})) {
      case 1:
        EndProgram(app);
      case 2:
        // Never returns, and does not test the printer again, so this dialog cannot come back.
        MakePlaylistsNoPull(app);
      default:
        break;  // Esc: the menu again, over the dialog as it stands
    }
  }
}

}  // namespace tb
