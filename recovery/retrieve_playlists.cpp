#include "recovery/retrieve_playlists.h"

#include <array>
#include <string>

#include "platform/files/dos_files.h"
#include "playlists/copied_to_drive_b.h"
#include "playlists/copy_screen.h"
#include "playlists/day_script.h"
#include "record_layouts/playlist_record.h"
#include "recovery/day_choice.h"

namespace tb {

namespace {

// The rows left out stay empty.
constexpr std::array<ExplanationLine, 13> kRetrieveExplanation{{
    {5, "Sometimes, a TapeBank disk can become damaged or"},
    {6, "just fail because of age or other factors.  When"},
    {7, "this happens, you can't load the files!"},
    {9, "With this function, playlists that already exist"},
    {10, "for a specific day can be copied to the TapeBank"},
    {11, "disk labeled EMERGENCY."},
    {13, "First - place the disk labeled EMERGENCY into"},
    {14, "        the B: disk drive."},
    {15, "Second- select the appropriate day for which"},
    {16, "        the playlists are needed."},
    {18, "If you need to use this function, make sure the"},
    {19, "Senior MCO is informed so that the bad disk can"},
    {20, "be replaced."},
}};

constexpr RecoveryScreen kRetrieveScreen{
    " RETRIEVE PLAYLISTS ", kRetrieveExplanation, 7, "Retrieve Playlists for "};

}  // namespace

void RetrievePlaylists(App& app) {
  app.trap = ErrorTrap::General;

  const Day& day = ChooseRecoveryDay(app, kRetrieveScreen);
  std::string code(day.code);
  // Only list A is looked for: a day whose first list exists has been built. Opened and
  // closed: missing is error 53.
  dos::FileSize(app.settings.drives, playlist::ListFileName('A', code));

  ShowCopyScreen(app.dev.console);

  // A copy that failed says how (61 for a full disk), before the check finds it incomplete.
  const ScriptLines copy{"@ECHO OFF", "COPY ?-" + code + ".LST B: > nul"};
  RequireSucceeded(RunDayScript(app, "DOCOPY.BAT", copy), "DOCOPY.BAT");
  RequireCopiedToDriveB(app.settings.drives, code);
  EndProgram(app);
}

}  // namespace tb
