#include "playlists/make_playlists.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "archive/asrun_archive.h"
#include "days/day_table.h"
#include "history/station_history.h"
#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "platform/files/dos_files.h"
#include "platform/process/deferred_signals.h"
#include "playlists/copied_to_drive_b.h"
#include "playlists/copy_screen.h"
#include "playlists/daily_job_metrics.h"
#include "playlists/day_confirmation.h"
#include "playlists/day_script.h"
#include "playlists/job_record.h"
#include "playlists/pipeline_scripts.h"
#include "playlists/put_day_back.h"
#include "playlists/receive_program_log.h"
#include "printout/closing_form_feed.h"
#include "printout/printer_ready.h"
#include "screen/menurtns.h"
#include "screen/placed_text.h"
#include "task_kit/panel.h"

namespace tb {

namespace {

void DrawDayMenu(Console& console, PullLists mode) {
  BluePanel(console);
  FrameWindow(console, {.box = {7, 20, 19, 60}, .shadow = Shadow::Left,
                        .title = "Make new Playlists for...", .colours = {3, 3}, .titleColour = 0});
  std::vector<PlacedText> texts;
  for (std::size_t i = 0; i < kDays.size(); ++i) {
    texts.push_back({9 + static_cast<int>(i), 38, {0, 3}, kDays[i].menuText});
  }
  texts.push_back({16, 38, {4, 3}, kMainMenuText});
  int insertRow = mode == PullLists::Printed ? 19 : 18;
  texts.push_back({insertRow, 21, {4, 3}, "Insert TapeBank disk "});
  texts.push_back({insertRow, 0, {20, 3}, "BEFORE"});
  texts.push_back({insertRow, 0, {4, 3}, " selecting!!"});
  if (mode == PullLists::NotPrinted) {
    texts.push_back({19, 20, {14, 4}, "**** No Pull-lists will be printed!! ****"});
  }
  PaintTexts(console, texts);
}

// The day menu and its confirmation, until a day is confirmed; "-Main Menu" leaves the task.
const Day& ChooseDay(App& app, PullLists mode) {
  return ChooseConfirmedDay(app, [&] {
    DrawDayMenu(app.dev.console, mode);
    return BarMenu(app.dev.console, app.dev.keyboard,
                   {.row = 8, .col = 33, .items = kDayMenuItems, .colours = {0, 3},
                    .textColour = 15, .hotKeyColour = 4});
  }, "Make Playlists for ");
}

void RunStep(App& app, std::string_view name, const ScriptLines& lines) {
  RequireSucceeded(RunDayScript(app, name, lines), name);
  StopIfInterrupted();
}

// The build left the day's lists: at least one, and not all of them empty.
void RequireBuiltLists(const dos::Drives& drives, const std::string& day) {
  const std::vector<std::string> lists = dos::Match(drives, "?-" + day + ".LST");
  if (lists.empty()) throw JobFailure(err::FileNotFound, "no playlist of " + day + " was built");
  for (const std::string& name : lists) {
    if (dos::FileSize(drives, name) > 0) return;
  }
  throw JobFailure(err::InputPastEnd, "the playlists of " + day + " are empty");
}

// Stops the job after putting the day back: a signal ends the program (128 + the signal);
// every failure shows the error window as that failure.
[[noreturn]] void StopShort(App& app, const std::string& day, DayStage stage, PullLists mode) {
  int signal = 0;
  const std::exception_ptr failure = std::current_exception();
  std::optional<JobFailure> job;
  try {
    throw;
  } catch (const Interrupted& interrupted) {
    signal = interrupted.signal;
  } catch (const Error& e) {
    job.emplace(e, failure);
  } catch (...) {
  }
  if (signal == 0) signal = DeferredSignals::Take();  // a failure that a signal brought about
  std::string back = day + "'s previous files are back";
  try {
    PutDayBack(app, day, stage, mode);
  } catch (const Error& e) {
    // The failure that stopped the job is the one to report.
    back = day + "'s files were not all put back: " + e.what();
  }
  // Said below the restored screen: the job's screen is gone with the program.
  if (signal != 0) {
    throw ProgramEnd{128 + signal, SignalName(signal) + " stopped the daily job; " + back};
  }
  if (!job) std::rethrow_exception(failure);
  throw *job;
}

[[noreturn]] void RunPipeline(App& app, PullLists mode) {
  const Day& day = ChooseDay(app, mode);
  try {
    RunDailyJob(app, day, {.mode = mode, .reception = {}});
  } catch (...) {
    NoteDailyJobMetrics(app, std::string(day.code), EndingOfCurrentException().status, mode);
    throw;
  }
  NoteDailyJobMetrics(app, std::string(day.code), 0, mode);
  EndProgram(app);
}

}  // namespace

void RunDailyJob(App& app, const Day& chosen, const DailyJobOptions& options) {
  Console& console = app.dev.console;
  const PullLists mode = options.mode;
  const std::string day(chosen.code);

  // From the backup on, a signal only stops the job where the day can be put back.
  DeferredSignals signals;
  DayStage stage = DayStage::Renamed;
  std::optional<DayInHand> inHand;  // from before the first rename until the day is whole
  try {
    inHand.emplace(app.settings.drives, day);
    console.SetColor(0, 3);
    RunStep(app, "tb1.bat", BackupScript(day, mode));
    if (ReceiveProgramLog(app, day, options.reception)) {
      PutDayBack(app, day, stage, mode);
      StopIfInterrupted();
      throw ShowMainMenu{};
    }
    stage = DayStage::Built;
    StopIfInterrupted();
    console.SetColor(0, 3);
    RunStep(app, "tb2.bat", BuildScript(day, mode));
    RequireBuiltLists(app.settings.drives, day);
    // The copy script deletes B:ASRUN.LOG: it is kept in the as-run archive first, or the job
    // stops here and the day is put back, with drive B: as it was.
    archive::KeepDriveBLogIfPresent(app.settings);

    stage = DayStage::Copying;
    ShowCopyScreen(console);
    const ScriptEnd copied = RunDayScript(app, "tb3.bat", CopyScript(day));
    if (mode == PullLists::Printed) {
      SendClosingFormFeed(app.dev.printer);  // ejects the last page of the pull lists
    } else {
      dos::Remove(app.settings.drives, "LOG-" + day + ".");
    }
    RequireSucceeded(copied, "tb3.bat");
    RequireCopiedToDriveB(app.settings.drives, day);
    history::KeepDailyJob(app.settings, day, app.dev.clock.Now());
    StopIfInterrupted();
  } catch (const ShowMainMenu&) {
    throw;
  } catch (const ProgramEnd&) {
    throw;
  } catch (...) {
    StopShort(app, day, stage, mode);
  }
}

void MakePlaylists(App& app) {
  if (!PrinterReady(app.dev.printer)) PrinterProblemDialog(app);
  RunPipeline(app, PullLists::Printed);
}

void MakePlaylistsNoPull(App& app) { RunPipeline(app, PullLists::NotPrinted); }

}  // namespace tb
