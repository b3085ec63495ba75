/*
 * Turns an escaping error into a report on the screen and then into a ProgramEnd carrying the same
 * number. The number goes to the station log before anything is printed.
 */
#include "common/runtime_error_report.h"

#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "platform/terminal/console.h"
#include "station_log/station_log.h"

namespace tb::common {

std::string RuntimeErrorText(int number) {
  return "Runtime error " + std::to_string(number) + " at 0000:0000.";
}

void EndWithRuntimeError(Console& console, int number, const std::string& reason) {
  station_log::ErrorShown(number);
  console.Print(RuntimeErrorText(number));
  console.NewLine();
  if (!reason.empty()) {
    console.Print(reason);
    console.NewLine();
  }
  console.Flush();
  // Thrown rather than exiting on the spot, so the number travels up to whoever catches
  // ProgramEnd.
  throw ProgramEnd{number};
}

void WithRuntimeErrorReport(Console& console, const std::function<void()>& body) {
  try {
    body();
  } catch (const FileRefused& e) {
    // The handler for refused files stands first because only it passes the reason on.
    EndWithRuntimeError(console, e.number(), e.reason());
  } catch (const Error& e) {
    EndWithRuntimeError(console, e.number());
  }
}

}  // namespace tb::common
