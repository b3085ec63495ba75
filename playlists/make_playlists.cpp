#include "playlists/make_playlists.h"

#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "playlists/copied_to_drive_b.h"
#include "playlists/copy_screen.h"
#include "playlists/day_confirmation.h"
#include "playlists/day_script.h"
#include "playlists/day_table.h"
#include "playlists/pipeline_scripts.h"
#include "playlists/receive_program_log.h"
#include "screen/menurtns.h"
#include "screen/placed_text.h"
#include "shell/closing_form_feed.h"
#include "shell/panel.h"
#include "shell/printer_ready.h"

namespace tb {

namespace {

void DrawDayMenu(Console& console, PullLists mode) {
  BluePanel(console);
  FrameWindow(console, 7, 20, 19, 60, "L", "Make new Playlists for...", 3, 3, 0);
  std::vector<PlacedText> texts;
  for (std::size_t i = 0; i < kDays.size(); ++i) {
    texts.push_back({9 + static_cast<int>(i), 38, 0, 3, kDays[i].menuText});
  }
  texts.push_back({16, 38, 4, 3, kMainMenuText});
  int insertRow = mode == PullLists::Printed ? 19 : 18;
  texts.push_back({insertRow, 21, 4, 3, "Insert TapeBank disk "});
  texts.push_back({insertRow, 0, 20, 3, "BEFORE"});
  texts.push_back({insertRow, 0, 4, 3, " selecting!!"});
  if (mode == PullLists::NotPrinted) {
    texts.push_back({19, 20, 14, 4, "**** No Pull-lists will be printed!! ****"});
  }
  PaintTexts(console, texts);
}

// The day menu and its confirmation, until a day is confirmed; "-Main Menu" leaves the task.
const Day& ChooseDay(App& app, PullLists mode) {
  for (;;) {
    DrawDayMenu(app.dev.console, mode);
    int choice = BarMenu(app.dev.console, app.dev.keyboard, 8, 33, "", "", kDayMenuItems, 0, 3,
                         15, 4);
    if (choice == static_cast<int>(kDays.size()) + 1) throw ShowMainMenu{};
    if (choice >= 1 && choice <= static_cast<int>(kDays.size())) {
      const Day& day = kDays[static_cast<std::size_t>(choice - 1)];
      if (ConfirmDay(app, "Make Playlists for " + std::string(day.title))) return day;
    }
  }
}

void PutBack(App& app, const std::string& day) {
  app.dev.console.SetColor(0, 3);
  RunDayScript(app, "putback.bat", RestoreScript(day));
}

// The upload-aborted flag. A reception that fails (COM1 that cannot be opened is error 68) or
// is cut short puts the day's files back as an abort does before the failure goes on, so
// nothing of the day stays renamed.
bool ReceiveOrPutBack(App& app, const std::string& day) {
  try {
    return ReceiveProgramLog(app, day);
  } catch (...) {
    try {
      PutBack(app, day);
    } catch (...) {
      // The reception's failure is the one to report.
    }
    throw;
  }
}

[[noreturn]] void RunPipeline(App& app, PullLists mode) {
  Console& console = app.dev.console;
  std::string day(ChooseDay(app, mode).code);

  console.SetColor(0, 3);
  RunDayScript(app, "tb1.bat", BackupScript(day, mode));
  if (ReceiveOrPutBack(app, day)) {
    PutBack(app, day);
    throw ShowMainMenu{};
  }
  console.SetColor(0, 3);
  RunDayScript(app, "tb2.bat", BuildScript(day, mode));

  ShowCopyScreen(console);
  RunDayScript(app, "tb3.bat", CopyScript(day));

  if (mode == PullLists::Printed) {
    SendClosingFormFeed(app.dev.printer);  // ejects the last page of the pull lists
  } else {
    dos::Remove("LOG-" + day + ".");
  }
  RequireCopiedToDriveB(day);
  EndProgram(app);
}

}  // namespace

void MakePlaylists(App& app) {
  if (!PrinterReady(app.dev.printer)) PrinterProblemDialog(app);
  RunPipeline(app, PullLists::Printed);
}

void MakePlaylistsNoPull(App& app) { RunPipeline(app, PullLists::NotPrinted); }

}  // namespace tb
