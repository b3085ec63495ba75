/*
 * Remembers between runs whether the last daily job failed, and raises alerts when that calls for
 * it. A start writes running or running-after-failure; a failed end writes failed with its status;
 * a success removes the file. As the memory is a file, separate runs of the program share it,
 * including the one started for a failed service. Each note reads the old state before writing the
 * new one, since writing destroys what the decision rests on.
 */
#include "unattended/night_outcome.h"

#include <string_view>
#include <vector>

#include "alerts/alert.h"
#include "platform/core/error.h"
#include "platform/files/dos_files.h"
#include "playlists/daily_job_metrics.h"

namespace tb::unattended {

namespace {

constexpr std::size_t kLongestState = 256;

constexpr const char* kRunning = "running";
constexpr const char* kRunningAfterFailure = "running-after-failure";
constexpr const char* kFailed = "failed";

// The state's first word: one of the three, or "" when there is none.
std::string StateOf(App& app) {
  // A state that cannot be read counts as none, so a later success tells no recovery, but a
  // service failure is still alerted.
  try {
    if (!dos::Exists(app.settings.drives, kNightState)) return {};
    const std::string text = dos::ReadAll(app.settings.drives, kNightState, kLongestState);
    // Cuts the status off: "failed 57" gives "failed". Without a separator the whole text is the
    // word.
    return text.substr(0, text.find_first_of(" \r\n"));
  } catch (const Error&) {
    return {};
  }
}

// Keeping the state never stops the job: a station directory that refuses it refuses the
// job's own files too, and that failure is the one to report.
void SetState(App& app, const std::string& state) {
  try {
    if (state.empty()) {
      if (dos::Exists(app.settings.drives, kNightState)) dos::Remove(app.settings.drives, kNightState);
    } else {
      dos::WriteAll(app.settings.drives, kNightState, state + "\r\n");
    }
  } catch (const Error&) {
  }
}

std::string When(App& app) {
  const DateTime now = app.dev.clock.Now();
  return DosDate(now) + " " + DosTime(now);
}

std::string Account(App& app, const std::string& what, const std::string& message) {
  return "tbutil on " + When(app) + ": " + what + (message.empty() ? "" : " (" + message + ")") +
         ". The station log " + app.settings.log.string() + " tells the run step by step.";
}

bool LastJobFailed(App& app) {
  const std::string state = StateOf(app);
  // Both words count, because by the end of a job its own start has already replaced failed with
  // running-after-failure.
  return state == kFailed || state == kRunningAfterFailure;
}

}  // namespace

void NoteJobStarted(App& app) { SetState(app, LastJobFailed(app) ? kRunningAfterFailure : kRunning); }

void NoteJobEnded(App& app, const std::string& day, const JobEnd& end) {
  const int status = end.status;
  const std::string& message = end.message;
  // Must come before SetState, which would wipe out the earlier failure or put this one in its
  // place.
  const bool failedBefore = LastJobFailed(app);
  NoteDailyJobMetrics(app, day, status,
                      end.pullListsPrinted ? PullLists::Printed : PullLists::NotPrinted);
  if (status == 0) {
    SetState(app, "");
    if (failedBefore) {
      alerts::Raise(app.settings.alert,
                    {.name = alerts::event::kDailyRecovered, .day = day, .status = 0,
                     .text = "the daily job for " + day + " succeeded after a failure",
                     .account = Account(app, "the daily job for " + day +
                                                 " succeeded; the lists are on drive B:", "")});
    }
    return;
  }
  const bool interrupted = end.interrupted;
  const std::string what = "the daily job for " + day +
                           (interrupted ? " was interrupted" : " failed") + " with status " +
                           std::to_string(status);
  // Written before the alert is raised, so a service failure noted afterwards finds failed and
  // does not tell the same failure twice.
  SetState(app, std::string(kFailed) + " " + std::to_string(status));
  alerts::Raise(app.settings.alert,
                {.name = interrupted ? alerts::event::kDailyInterrupted : alerts::event::kDailyFailed,
                 .day = day, .status = status, .text = what + (message.empty() ? "" : ": " + message),
                 .account = Account(app, what + "; the day's files were put back as they were",
                                    message)});
}

void NoteServiceFailed(App& app) {
  if (StateOf(app) == kFailed) return;  // the job said so itself
  // Setting failed keeps a repeated call silent and lets the next successful job tell the
  // recovery.
  SetState(app, kFailed);
  const std::string what = "the service of the daily job failed before the job could tell why";
  alerts::Raise(app.settings.alert,
                {.name = alerts::event::kServiceFailed, .day = "", .status = 1, .text = what,
                 .account = Account(app, what + "; see the service's journal", "")});
}

}  // namespace tb::unattended
