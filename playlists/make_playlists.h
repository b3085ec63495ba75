#pragma once
#include "days/day_table.h"
#include "playlists/pipeline_scripts.h"
#include "playlists/receive_program_log.h"
#include "task_kit/app.h"

namespace tb {

// Main menu entry 1: the daily job that builds the day's playlists, prints their pull lists
// and copies them to drive B:. Never returns: the program ends, or the main menu is shown
// again (ShowMainMenu).
[[noreturn]] void MakePlaylists(App& app);

// The same job with the playlists built by EXTRACT and LISTBLD, so no pull list is printed.
[[noreturn]] void MakePlaylistsNoPull(App& app);

struct DailyJobOptions {
  PullLists mode = PullLists::Printed;
  ReceptionLimit reception;
};

// The daily job for a day already chosen, from the backup to the copy to drive B:, with no
// question asked. Returns once the lists are on drive B:. An aborted reception puts the day
// back and abandons the task (ShowMainMenu); a failure puts it back and raises JobFailure;
// a signal puts it back and ends the program (128 + the signal).
void RunDailyJob(App& app, const Day& day, const DailyJobOptions& options);

// Offered when the printer is not ready: end the program, or go on without pull lists.
[[noreturn]] void PrinterProblemDialog(App& app);

}  // namespace tb
