#pragma once
// Putting a day's files back when the daily job stops short (an abort, a failure, a signal)
// or when a power cut ended it: the .BAK copies become the day's log and playlists again.
#include <string>

#include "playlists/pipeline_scripts.h"
#include "task_kit/app.h"

namespace tb {

// How far the run had come.
enum class DayStage {
  Renamed,  // the backup ran; nothing new exists yet (the reception's log is not in place)
  Built,    // the new log is in place, and the build may have left lists
  Copying,  // the copy script ran: the new lists are complete and their backups deleted
};

// Removes what the run made that putback.bat cannot step over (its REN never replaces a
// file): a failed build's lists, complete new lists where the old ones still wait as .BAK,
// and the new log where the old one waits; without pull lists also the build's work file
// LOG-<day>, which the backup had deleted and a completed run deletes again, so the day is as
// after an abort in either mode. Then runs putback.bat (or, when not even that can be
// written, does its renames itself). What putback cannot restore is left as it is: the error
// that stopped the run is the one to report.
void PutDayBack(App& app, const std::string& day, DayStage stage, PullLists mode);

// At the start of tbutil: when a run left its record behind (job_record.h) and its day
// renamed (a .BAK of its log or of a playlist present), puts that day back with putback.bat
// as an aborted reception does, then drops the record. Nothing is removed and nothing
// replaced: a .BAK whose day file exists too stays beside it, and the .BAK files of other
// days are no business of the job's.
void PutBackInterruptedDay(App& app);

}  // namespace tb
