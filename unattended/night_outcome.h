#pragma once
// What an unattended daily job leaves for the engineers besides its lists: one alert when it
// failed or was interrupted, and one when it succeeds again after that; the metrics of the
// run. Whether the last job failed is kept in TBDAILY.STA in the station directory
// ("running" while a job runs, "running-after-failure" while one runs after a failure,
// "failed N" once a failure was alerted; none after a success), so the recovery is told on the next success and a job that died without a word
// (killed, the machine down) is told by the service's failure unit.
#include <string>

#include "task_kit/app.h"

namespace tb::unattended {

inline constexpr const char* kNightState = "TBDAILY.STA";

// The job's start: its state "running".
void NoteJobStarted(App& app);

struct JobEnd {
  int status = 0;            // 0 done, else the program's exit status
  bool interrupted = false;  // by a signal or an aborted reception, rather than a failure
  std::string message;       // what the failure said
  bool pullListsPrinted = true;
};

// The job's end: the alert it calls for, its state and its metrics.
void NoteJobEnded(App& app, const std::string& day, const JobEnd& end);

// The service that runs the job failed (tbutil --service-failed): an alert unless the job
// has told of its failure itself.
void NoteServiceFailed(App& app);

}  // namespace tb::unattended
