/*
 * Turns an event into environment variables and a paragraph on standard input for a configured
 * command, runs it under a time limit and logs the outcome. RaiseErrorShown builds an event from
 * an error and hands it to Raise, which gets the environment from Variables. No state is kept
 * between alerts.
 */
#include "alerts/alert.h"

#include "platform/process/bounded_command.h"
#include "station_log/station_log.h"

namespace tb::alerts {

namespace {

std::string OneLine(std::string text) {
  // CR LF becomes two blanks, so the text keeps its length.
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

}  // namespace

std::vector<std::string> Variables(const Event& e) {
  return {"TB_ALERT_EVENT=" + OneLine(e.name), "TB_ALERT_DAY=" + OneLine(e.day),
          "TB_ALERT_STATUS=" + std::to_string(e.status), "TB_ALERT_TEXT=" + OneLine(e.text)};
}

void Raise(const std::string& command, const Event& e, std::chrono::milliseconds limit) {
  if (command.empty()) return;
  std::string account = e.account;
  // A command that reads by lines gets the last one whole; an empty account becomes a single line
  // end.
  if (account.empty() || account.back() != '\n') account += '\n';
  const BoundedCommandResult result = RunBoundedCommand(command, Variables(e), account, limit);
  // Status 0 counts only together with Exited; any other ending is logged as not sent, with its
  // description.
  const bool sent = result.ending == BoundedCommandResult::Ending::Exited && result.status == 0;
  station_log::AlertRan(e.name, sent ? "sent" : "not sent: the command " + Describe(result, limit));
}

void RaiseErrorShown(const Settings& settings, const Error& error) {
  const std::string what = "tbutil showed error " + std::to_string(error.number()) + " (" +
                           std::string(ErrorName(error.number())) + ")";
  Raise(settings.alert,
        {.name = event::kErrorWindow, .day = "", .status = error.number(),
         .text = what + ": " + error.what(),
         .account = what + " in its error window: " + error.what() +
                    ". It waits there for the operator's Enter or Esc; the station log " +
                    settings.log.string() + " tells what led to it."});
}

}  // namespace tb::alerts
