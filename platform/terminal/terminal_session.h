#pragma once
// The terminal a program runs in: its console shown through terminfo, its keyboard decoded
// from raw input, its speaker, and the terminal put back as it was on every way out.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/exit.h"
#include "platform/core/settings.h"
#include "platform/terminal/console.h"
#include "platform/terminal/keyboard.h"
#include "platform/terminal/speaker.h"

namespace tb {

class TerminalSession {
 public:
  // FullScreen (tbutil): needs a terminal of at least 80 x 25 and starts by clearing it.
  // Overlay (LISTBLD, PICKPRT): draws only the cells the program writes, over what the
  // terminal shows; without a terminal it shows nothing and reads keys from standard input.
  enum class Mode { FullScreen, Overlay };

  // `terminal` is what the environment said of the terminal at the program's start. Throws
  // TerminalUnusable when FullScreen cannot have the terminal it needs.
  TerminalSession(Mode mode, const TerminalSettings& terminal);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  Console& console();
  Keyboard& keyboard();
  Speaker& speaker();

  // Hands the terminal to a child program: normal (cooked) mode, the console shown, the
  // rendition left at the console's current colours and the cursor shown at its position.
  void Suspend();
  // Takes the terminal back after the child: raw mode again and the whole console repainted.
  void Resume();
  // What a child program gets over the environment it inherits (NAME=value each): under a
  // full-screen session, that the screen is owned (TB_SCREEN_OWNED=1).
  std::vector<std::string> ChildVariables() const;

  // Shows the last screen and puts the terminal back as it was; `abnormal` ends on a fresh
  // line below the screen so that a report that follows stands clear of it.
  void End(bool abnormal = false);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Why a session could not start: one line for the operator.
class TerminalUnusable : public Exit {
 public:
  explicit TerminalUnusable(const std::string& why) : Exit(1, why, true) {}
};

// Runs a program's body in a session and gives its exit status: 0 when it returns, else the
// status of the Exit that ended it (ProgramEnd's status, 0 when the keyboard input ended, an
// untrapped error's number) with "<program>: <what>" on standard error for one reported
// (the terminal restored first).
int RunProgram(std::string_view programName, TerminalSession::Mode mode,
               const TerminalSettings& terminal,
               const std::function<void(TerminalSession&)>& body);

}  // namespace tb
