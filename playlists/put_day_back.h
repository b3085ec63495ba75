#pragma once
// Putting a day's files back when the daily job stops short (an abort, a failure, a signal)
// or when a power cut ended it: the .BAK copies become the day's log and playlists again.
#include <string>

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
// and the new log where the old one waits. Then runs putback.bat (or, when not even that can
// be written, does its renames itself). What putback cannot restore is left as it is: the
// error that stopped the run is the one to report.
void PutDayBack(App& app, const std::string& day, DayStage stage);

// At the start of tbutil: puts back every day that an interrupted run left renamed (a .BAK
// of its log or of a playlist present), with putback.bat as an aborted reception does. A
// .BAK whose day file exists too is left beside it.
void PutBackInterruptedDays(App& app);

}  // namespace tb
