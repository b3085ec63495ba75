#pragma once
// The daily job as `tbutil --daily` runs it: no day menu, no question, no printer dialog.
#include "days/day_table.h"
#include "platform/core/clock.h"
#include "task_kit/app.h"
#include "unattended/command_line.h"

namespace tb::unattended {

// The day the coming night's job makes the lists of: the day after `today`.
const Day& DayAfter(const DateTime& today);

// Puts back any day an interrupted run left renamed, then runs the daily job for the day of
// `command`; a printer that is not ready stops it with error 68 or, with --printer-down
// continue, has the lists built without pull lists. Ends the program: 0 once the lists are
// on drive B:, else with the failure's status, the day put back. An aborted reception
// (Alt+Q, or the terminal's input ending) ends it with status 1.
[[noreturn]] void RunDaily(App& app, const DailyCommand& command);

// Thrown when the operator aborts the reception of an unattended job.
struct ReceptionAborted : Exit {
  ReceptionAborted()
      : Exit(1, "the reception was aborted; the day's files were put back", true) {}
};

}  // namespace tb::unattended
