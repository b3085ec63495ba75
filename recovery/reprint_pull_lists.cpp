#include "recovery/reprint_pull_lists.h"

#include <array>
#include <string>

#include "platform/files/dos_files.h"
#include "playlists/day_script.h"
#include "printout/closing_form_feed.h"
#include "printout/printer_ready.h"
#include "recovery/day_choice.h"

namespace tb {

namespace {

// The rows left out stay empty.
constexpr std::array<ExplanationLine, 12> kReprintExplanation{{
    {5, "Sometimes, problems with the printer can prevent"},
    {6, "the Pull Lists from being printed.   This can be"},
    {7, "due to misfed paper, a broken ribbon, etc."},
    {9, "Once the printer problem has been corrected, you"},
    {10, "may use this function to make another attempt at"},
    {11, "printing the Pull-lists."},
    {14, " *** IMPORTANT!! ***"},
    {15, "Pull Lists can only be printed from EXISTING log"},
    {16, "files!!!   If the log file transfer was not suc-"},
    {17, "cessful, do not use this function!!  You must go"},
    {18, "to the MAIN MENU, select MAKE PLAYLISTS, and get"},
    {19, "another upload from Traffic!"},
}};

constexpr RecoveryScreen kReprintScreen{
    " RE-PRINT THE PULL-LISTS ", kReprintExplanation, 8, "Reprint Pull-lists for "};

}  // namespace

void ReprintPullLists(App& app) {
  app.trap = ErrorTrap::General;
  RequirePrinterReady(app.dev.printer);

  const Day& day = ChooseRecoveryDay(app, kReprintScreen);
  std::string code(day.code);
  // The program log must be there; the playlists themselves are PICKPRT's to look for.
  // Opened and closed: missing is error 53.
  dos::FileSize(app.settings.drives, "LOG-" + code + ".DAT");

  app.dev.console.SetColor(0, 3);  // PICKPRT's progress line inherits black on cyan
  // However PICKPRT ended, the page is fed and the program ends: a reprint that failed has
  // spoiled nothing, PICKPRT has said why on its own line, and the station log keeps its
  // status.
  RunDayScript(app, "PULL.BAT", {"@ECHO OFF", "PICKPRT " + code});

  SendClosingFormFeed(app.dev.printer);
  EndProgram(app);
}

}  // namespace tb
