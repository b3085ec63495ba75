/*
 * Turns an error into two lines of text and holds them on the screen until the operator answers.
 * ErrorWindow first unwraps the cause stored in a job's failure, then logs the error, sounds the
 * alarm, paints the window, calls the app's errorShown hook and waits for a key. Enter returns to
 * the caller, and Esc throws ProgramEnd. The text comes from ErrorLines, which tests for
 * particular error types before it falls back on the number.
 */
#include "task_kit/error_window.h"

#include <exception>

#include "platform/core/damaged_file.h"
#include "platform/core/error.h"
#include "platform/core/explained_error.h"
#include "platform/core/program_end.h"
#include "screen/menurtns.h"
#include "station_log/station_log.h"
#include "task_kit/alarm.h"
#include "task_kit/panel.h"

namespace tb {

namespace {

// The window's inside is 59 columns; a line keeps a blank at either end.
constexpr std::size_t kLineRoom = 57;

// A name the window cannot hold whole keeps its end ("...ial/by-id/usb-FTDI").
std::string Clipped(const std::string& name, std::size_t room) {
  if (name.size() <= room) return name;
  // The three dots count towards room: with room 20, a name of 30 characters keeps its last 17.
  // The subtraction is unsigned, so room must be at least 3.
  return "..." + name.substr(name.size() - (room - 3));
}

}  // namespace

std::pair<std::string, std::string> ErrorLines(int number) {
  const std::string back = "ENTER to return to the Main Menu or ESC to Quit.";
  switch (number) {
    case err::OutOfPaper: return {"The printer's out of paper!  Load it, then press", back};
    case err::FileNotFound: return {"The file or files can't be found!!  Please press", back};
    case err::DeviceUnavailable: return {"The printer is not responding!  Check it & press", back};
    case err::DiskNotReady: return {"The disk is faulty or missing!  Check it & press", back};
    default:
      // A number prints with a blank before it where its sign would be.
      return {"Error #" + std::string(number < 0 ? "-" : " ") +
                  std::to_string(number < 0 ? -number : number) + " has occurred!",
              "Inform Engineering. Press ESCape."};
  }
}

std::pair<std::string, std::string> ErrorLines(const Error& error) {
  if (const auto* damaged = dynamic_cast<const DamagedFile*>(&error)) {
    return {damaged->file() + " is damaged: " + damaged->problem() + "!",
            "It is left as it was. Inform Engineering. Press ESCape."};
  }
  if (const auto* failed = dynamic_cast<const ProgramFailed*>(&error)) {
    // The tail is built first so that only the program's name is shortened. Exit status 2 gives a
    // tail of 37 characters, which leaves 20 for the name.
    const std::string tail = " failed: it ended with exit status " +
                             std::to_string(failed->number()) + "!";
    return {Clipped(failed->program(), kLineRoom - tail.size()) + tail,
            "Inform Engineering. Press ESCape."};
  }
  if (const auto* serial = dynamic_cast<const SerialLineUnavailable*>(&error)) {
    const std::string tail = ") won't open!  Check it & press";
    const std::string head = serial->line() + " (TB_COM1 ";
    return {head + Clipped(serial->device(), kLineRoom - head.size() - tail.size()) + tail,
            "ENTER to return to the Main Menu or ESC to Quit."};
  }
  if (const auto* explained = dynamic_cast<const ExplainedError*>(&error)) {
    return {explained->text() + "!", explained->advice() + " Press ESCape."};
  }
  return ErrorLines(error.number());
}

void ErrorWindow(App& app, int number) { ErrorWindow(app, Error(number)); }

void ErrorWindow(App& app, const Error& error) {
  // A failure that holds a cause is shown as that cause, rethrown to get its real type back for
  // the casts in ErrorLines; JobFailure itself copies only number and detail. Without a cause it
  // is shown by its own number.
  if (const auto* job = dynamic_cast<const JobFailure*>(&error); job && job->cause()) {
    try {
      std::rethrow_exception(job->cause());
    } catch (const Error& cause) {
      return ErrorWindow(app, cause);
    }
  }
  Console& console = app.dev.console;
  const int number = error.number();
  auto [first, second] = ErrorLines(error);
  const auto* failed = dynamic_cast<const ProgramFailed*>(&error);
  // An exit status may equal a number in the error table; this text keeps the log from giving it
  // that error's name.
  const std::string meaning = failed ? "exit status of " + failed->program() : "";
  station_log::ErrorShown(number, meaning);
  console.Flush();
  Alarm(app.dev.speaker);
  BluePanel(console);
  FrameWindow(console, {.box = {9, 10, 15, 70}, .shadow = Shadow::Left, .title = "  ERROR!!  ",
                        .colours = {0, 4}, .titleColour = 14});
  console.SetColor(15, 4);
  CenterText(console, first, 11, 0);
  CenterText(console, second, 13, 0);
  console.SetColor(7, 0);
  console.Flush();
  if (app.errorShown) app.errorShown(error);
  for (;;) {
    console.Flush();
    const Key key = app.dev.keyboard.Wait();
    if (key == keys::Enter) return;
    if (key == keys::Esc) {
      // Has to precede the throw, because the log's end line is written later and reads this
      // meaning then.
      if (failed) station_log::EndMeans(meaning);
      throw ProgramEnd{number};
    }
  }
}

}  // namespace tb
