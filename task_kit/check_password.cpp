#include "task_kit/check_password.h"

#include "platform/terminal/secret_input.h"
#include "screen/menurtns.h"
#include "station_log/station_log.h"
#include "task_kit/alarm.h"
#include "task_kit/panel.h"

namespace tb {

namespace {

// Typed blue on blue as on the PC; blanks stand in for the characters, so the password never
// reaches the screen's cells or the terminal.
bool EntryAccepted(App& app) {
  Console& console = app.dev.console;
  console.Locate(10, 10);
  console.ShowCursor(false);
  console.SetColor(1, 1);
  std::string entry = ReadLine(app.dev.keyboard, console, 255, ' ');
  WipeOnExit wipe(entry);
  return app.dev.password.Accepts(entry);
}

void Verdict(App& app, std::string_view text) {
  app.dev.console.SetColor(30, 1);
  CenterText(app.dev.console, text, 15, 0);
  app.dev.console.Flush();
}

}  // namespace

void CheckPassword(App& app) {
  Console& console = app.dev.console;
  MessageWindow(console);
  console.SetColor(14, 4);
  CenterText(console, "Please enter the Password", 10, 0);
  if (EntryAccepted(app)) {
    Verdict(app, "You have access!!");
    app.dev.speaker.Bell();
    app.dev.clock.Pause(3000, &app.dev.keyboard);
    return;
  }
  station_log::PasswordRefused();
  Verdict(app, "ACCESS DENIED!");
  if (std::string why = app.dev.password.Refusal(); !why.empty()) {
    // A password file that cannot be trusted: the engineer at the keyboard learns why.
    console.SetColor(15, 1);
    CenterText(console, why.substr(0, 74), 17, 0);  // within the blue panel's frame
    console.Flush();
  }
  Alarm(app.dev.speaker);
  app.dev.clock.Pause(3000, &app.dev.keyboard);
  throw ShowMainMenu{};
}

}  // namespace tb
