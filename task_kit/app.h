#pragma once
// The program-wide state of tbutil: its devices, its settings and the one error trap setting.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/core/exit.h"
#include "platform/core/settings.h"
#include "platform/printer/printer.h"
#include "platform/process/command_interpreter.h"
#include "platform/serial/serial.h"
#include "platform/terminal/console.h"
#include "platform/terminal/keyboard.h"
#include "platform/terminal/speaker.h"

namespace tb {

// Says whether a typed entry is the engineering password (either accepted form).
class PasswordCheck {
 public:
  virtual ~PasswordCheck() = default;
  virtual bool Accepts(std::string_view entry) = 0;
  // After a refused entry: why the setting itself could not be used (a password file that
  // others could have written), or "" when the entry was simply wrong.
  virtual std::string Refusal() const { return ""; }
};

struct Devices {
  Console& console;
  Keyboard& keyboard;
  Clock& clock;
  Speaker& speaker;
  Printer& printer;
  CommandInterpreter& interpreter;
  SerialPort& com1;
  PasswordCheck& password;
};

// None at start; the general trap shows the error window; the missing-file trap is the one
// the play-count load installs while it reads cassette.rpt.
enum class ErrorTrap { None, General, MissingFile };

struct App {
  Devices dev;
  Settings settings;
  ErrorTrap trap = ErrorTrap::None;
  // Told of each error the error window shows, once it is on the screen (the alerts).
  std::function<void(const Error&)> errorShown = nullptr;
};

// Thrown to abandon the running task: the main menu is drawn afresh. Only the main menu
// traps it; one that reaches a program's main is reported as the fault it is.
struct ShowMainMenu : Exit {
  ShowMainMenu() : Exit(1, "a task was abandoned with no main menu to go back to", true) {}
};

// A failure of the daily job, raised once the day's files are back: the error window reports
// it whatever error trap is installed, so a failed job never ends as if it had succeeded.
class JobFailure : public Error {
 public:
  using Error::Error;
  // The error `cause`, held as `held`: reported as that error (its own window lines).
  JobFailure(const Error& cause, std::exception_ptr held)
      : Error(cause.number(), cause.detail()), cause_(std::move(held)) {}
  const std::exception_ptr& cause() const { return cause_; }

 private:
  std::exception_ptr cause_;
};

// A task that has done its work ends the program: white on black, screen cleared, status 0.
[[noreturn]] void EndProgram(App& app);

}  // namespace tb
