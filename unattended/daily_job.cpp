/*
 * Runs one daily job without an operator and records how it ended. RunDaily settles the day, notes
 * the start, puts back an interrupted day, chooses the pull list mode and runs the job. Its
 * endings travel as exceptions through a single handler, which notes the outcome and passes the
 * exception on to the caller.
 */
#include "unattended/daily_job.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "platform/printer/printer.h"
#include "playlists/make_playlists.h"
#include "playlists/put_day_back.h"
#include "printout/printer_ready.h"
#include "unattended/night_outcome.h"

namespace tb::unattended {

namespace {

const Day& DayOfCode(const std::string& code) {
  for (const Day& day : kDays) {
    if (day.code == code) return day;
  }
  throw std::invalid_argument("no day " + code);
}

// The printer as --printer-down says: the job's mode, or error 68 before any file is touched.
PullLists ModeFor(App& app, PrinterDown printerDown) {
  const std::uint8_t status = PrinterStatus(app.dev.printer);
  if (status == kPrinterReady) return PullLists::Printed;
  if (printerDown == PrinterDown::Continue) return PullLists::NotPrinted;
  throw JobFailure(err::DeviceUnavailable, "LPT1 is not ready (status " + std::to_string(status) +
                                               "); no file was touched (--printer-down stop)");
}

}  // namespace

const Day& DayAfter(const DateTime& today) {
  using namespace std::chrono;
  // Going through sys_days carries the addition over the ends of months and years. A Friday gives
  // Saturday, ISO 6, so index 5 of the table.
  const sys_days date{year{today.year} / month{static_cast<unsigned>(today.month)} /
                      day{static_cast<unsigned>(today.day)}};
  // The day table starts on Monday, ISO weekday 1.
  return kDays[weekday{date + days{1}}.iso_encoding() - 1];
}

void RunDaily(App& app, const DailyCommand& command) {
  // The day is settled before the start is noted, so an unknown code throws without changing the
  // night's state.
  const Day& day = command.day == "NEXT" ? DayAfter(app.dev.clock.Now()) : DayOfCode(command.day);
  const std::string code(day.code);
  NoteJobStarted(app);
  PullLists mode = PullLists::Printed;
  try {
    PutBackInterruptedDay(app);
    mode = ModeFor(app, command.printerDown);
    try {
      RunDailyJob(app, day, {.mode = mode, .reception = {command.waitSeconds}});
    } catch (const ShowMainMenu&) {
      // There is no menu to go back to here, so a request for it counts as an aborted reception.
      throw ReceptionAborted{};
    }
    EndProgram(app);
  } catch (...) {
    const ProgramEnding ending = EndingOfCurrentException();
    // By shell convention a status above 128 means a signal, as 143 is 128 + 15 for SIGTERM. An
    // aborted reception has status 1, so it must be told by its type below.
    bool interrupted = ending.status > 128;
    try {
      throw;
    } catch (const ReceptionAborted&) {
      interrupted = true;
    } catch (...) {
    }
    NoteJobEnded(app, code, {.status = ending.status, .interrupted = interrupted,
                             .message = ending.reported ? ending.what : "",
                             .pullListsPrinted = mode == PullLists::Printed});
    // The inner handlers have finished, so this rethrows the exception that first arrived.
    throw;
  }
}

}  // namespace tb::unattended
