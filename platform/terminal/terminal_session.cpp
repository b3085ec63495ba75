#include "platform/terminal/terminal_session.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/core/error.h"
#include "platform/core/raw_line.h"
#include "platform/core/write_bytes.h"
#include "platform/terminal/system_speaker.h"
#include "platform/terminal/terminal_caps.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/terminal_sink.h"
#include "platform/terminal/tty_keyboard.h"
#include "platform/terminal/window_size_signal.h"

namespace tb {

namespace {

constexpr int kIn = 0;
constexpr int kOut = 1;

// How long a terminal may take to say where its cursor is (an ssh line included).
constexpr int kCursorReportWaitMs = 300;

// A terminal that takes no more loses the rest: there is nobody to tell.
void WriteAll(int fd, std::string_view bytes) { (void)WriteBytes(fd, bytes); }

// Keys one by one as typed, no echo, no line editing; Ctrl-C still interrupts (and restores
// the terminal on its way), Ctrl-Z is an ordinary key so the terminal never stays raw.
termios RawMode(termios t) {
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                      ICRNL | IXON);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  t.c_cflag = (t.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  t.c_cc[VSUSP] = _POSIX_VDISABLE;
  return t;
}

// What the keyboard relies on of the terminal driver, in raw mode and back in normal mode.
constexpr ModeParts kKeyboardParts{IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON,
                                   0, CSIZE | PARENB, ECHO | ECHONL | ICANON | IEXTEN, false, true};

// Sets the keyboard terminal's mode, raising 68 when the driver does not take it (a terminal
// that has hung up): carrying on would leave keys echoed and held for Enter, or the terminal
// raw under a child program.
void SetKeyboardMode(const termios& mode, const char* what) {
  if (int e = ApplyMode(kIn, TCSADRAIN, mode, kKeyboardParts)) {
    throw Error(err::DeviceUnavailable,
                std::string("keyboard terminal: cannot set ") + what + " (" + std::strerror(e) + ")");
  }
}

std::optional<TerminalCaps> CapsOfOutput(const std::string& type) {
  if (!isatty(kOut)) return std::nullopt;
  return TerminalCaps::Load(type);
}

// The window size, or where the terminal cannot tell it (a serial line), its type's size.
winsize SizeOf(int fd, const std::optional<TerminalCaps>& caps) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) < 0 || size.ws_row == 0 || size.ws_col == 0) {
    size = winsize{};
    if (caps) {
      size.ws_row = static_cast<unsigned short>(caps->Lines());
      size.ws_col = static_cast<unsigned short>(caps->Columns());
    }
  }
  return size;
}

bool TooSmall(const winsize& size) { return size.ws_row < kRows || size.ws_col < kCols; }

// A screen left blank in black (Quit clears it) leaves the prompt at its top; any other
// still stands on the terminal when the program has ended.
bool ClearedBlack(const Console& console) {
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      Cell cell = console.At(r, c);
      if (cell.ch != ' ' || (cell.attr & 0x70) != 0) return false;
    }
  }
  return true;
}

}  // namespace

struct TerminalSession::Impl : ScreenKeeper {
  Impl(Mode sessionMode, const TerminalSettings& terminal)
      : mode(sessionMode),
        caps(CapsOfOutput(terminal.type)),
        inTty(isatty(kIn)),
        fromShell(sessionMode == Mode::Overlay && caps && !terminal.screenOwned) {}

  int ResizeFd() const override { return resize ? resize->Fd() : -1; }
  void Resized() override {
    resize->Drain();
    ShowScreen(true);
  }
  void Repaint() override { ShowScreen(true); }
  bool HoldingKeys() const override { return tooSmall; }

  // The whole screen again for the window's size, or while it is too small one line asking
  // for a larger one; `clear` starts from a cleared terminal, else from unknown contents.
  void ShowScreen(bool clear) {
    winsize size = SizeOf(kOut, caps);
    sink->Resize(size.ws_row, size.ws_col);
    tooSmall = TooSmall(size);
    if (tooSmall) {
      sink->ShowInstead("Please make the window at least 80 x 25 (it is " +
                        std::to_string(size.ws_col) + " x " + std::to_string(size.ws_row) + ")");
      return;
    }
    if (clear) {
      sink->Repaint();
    } else {
      sink->ForgetScreen();
    }
    console->Flush();
  }

  Mode mode;
  std::optional<TerminalCaps> caps;
  bool inTty;
  // An Overlay program started from a shell, not under a full-screen program: it leaves the
  // shell's prompt on a fresh line below all it drew.
  bool fromShell;
  std::optional<int> firstFreeRow;  // the first row below the shell's output, from 0
  std::optional<WindowSizeSignal> resize;
  bool tooSmall = false;
  std::optional<TerminalSink> sink;
  std::optional<Console> console;
  std::optional<TtyKeyboard> keyboard;
  std::optional<SystemSpeaker> speaker;
  termios cooked{};
  termios raw{};
  std::size_t undoStep = terminal_restore::kNoStep;
  bool ended = false;
};

namespace {

// Why FullScreen cannot run here, or empty.
std::string FullScreenRefusal(bool haveCaps, const std::string& type, const winsize& size) {
  if (!isatty(kIn) || !isatty(kOut)) return "needs a terminal for its keyboard and screen";
  if (!haveCaps) {
    return "cannot drive terminal type \"" + type +
           "\" (set TERM to the terminal's type, e.g. xterm-256color)";
  }
  if (TooSmall(size)) {
    return "needs a terminal of at least 80 x 25 characters; this one is " +
           std::to_string(size.ws_col) + " x " + std::to_string(size.ws_row);
  }
  return {};
}

}  // namespace

TerminalSession::TerminalSession(Mode mode, const TerminalSettings& terminal)
    : impl_(std::make_unique<Impl>(mode, terminal)) {
  Impl& s = *impl_;
  winsize size = SizeOf(kOut, s.caps);
  if (mode == Mode::FullScreen) {
    std::string refusal = FullScreenRefusal(s.caps.has_value(), terminal.type, size);
    if (!refusal.empty()) throw TerminalUnusable(refusal);
  }
  if (s.caps) {
    const TerminalPalette palette =
        TerminalPalette::For(*s.caps, terminal.colours, terminal.colorterm, terminal.xterm);
    s.sink.emplace(*s.caps, size.ws_row ? size.ws_row : kRows, size.ws_col ? size.ws_col : kCols,
                   [this](std::string_view bytes) {
                     // The undo learns of a colour change before the terminal sees it, and an
                     // interrupted program from a shell of how far down it has drawn.
                     terminal_restore::Replace(impl_->undoStep, impl_->sink->UndoBytes());
                     if (impl_->fromShell) {
                       terminal_restore::SetAbnormalPrefix(
                           kOut, impl_->sink->FreshLineBytes(impl_->firstFreeRow));
                     }
                     WriteAll(kOut, bytes);
                   },
                   palette);
  }
  s.console.emplace(s.sink ? &*s.sink : nullptr);
  if (mode == Mode::FullScreen) s.resize.emplace();
  s.keyboard.emplace(kIn, *s.console, mode == Mode::FullScreen ? &s : nullptr);
  s.speaker.emplace([this] { impl_->console->Bell(); }, s.inTty ? kIn : -1);

  terminal_restore::InstallSignalHandlers();
  if (s.inTty && tcgetattr(kIn, &s.cooked) == 0) {
    terminal_restore::PushSettings(kIn, s.cooked);
    s.raw = RawMode(s.cooked);
    if (int e = ApplyMode(kIn, TCSADRAIN, s.raw, kKeyboardParts)) {
      terminal_restore::RunAll(false);
      throw TerminalUnusable(std::string("the keyboard terminal does not take raw mode (") +
                             std::strerror(e) + ")");
    }
  }
  if (s.sink) {
    s.undoStep = terminal_restore::PushBytes(kOut, s.sink->UndoBytes());
    if (mode == Mode::FullScreen) {
      // An end that leaves the screen standing puts the cursor below it, not inside it.
      terminal_restore::SetAbnormalPrefix(kOut, s.caps->MoveTo(kRows - 1, 0) + "\r\n");
      s.sink->ClearTerminal();
    }
  }
  if (s.fromShell) {
    if (s.inTty && !s.caps->CursorReportRequest().empty()) {
      auto at = s.keyboard->AskCursorPosition(
          [&s] { WriteAll(kOut, s.caps->CursorReportRequest()); }, kCursorReportWaitMs);
      // A cursor after text on its row: that row is the shell's too.
      if (at) s.firstFreeRow = at->col == 1 ? at->row - 1 : at->row;
    }
    if (!s.firstFreeRow) WriteAll(kOut, s.caps->SaveCursor());
    terminal_restore::SetAbnormalPrefix(kOut, s.sink->FreshLineBytes(s.firstFreeRow));
  }
}

TerminalSession::~TerminalSession() { End(); }

Console& TerminalSession::console() { return *impl_->console; }
Keyboard& TerminalSession::keyboard() { return *impl_->keyboard; }
Speaker& TerminalSession::speaker() { return *impl_->speaker; }

void TerminalSession::Suspend() {
  Impl& s = *impl_;
  s.console->Flush();
  if (s.inTty) SetKeyboardMode(s.cooked, "normal mode for the program");
  if (s.sink) s.sink->HandOver(*s.console);
}

void TerminalSession::Resume() {
  Impl& s = *impl_;
  if (s.inTty) SetKeyboardMode(s.raw, "raw mode again");
  if (s.sink && s.mode == Mode::FullScreen) {
    s.ShowScreen(false);  // the window may have changed size meanwhile
    return;
  }
  if (s.sink) s.sink->ForgetScreen();
  s.console->Flush();
}

std::vector<std::string> TerminalSession::ChildVariables() const {
  if (impl_->mode != Mode::FullScreen) return {};
  return {std::string(settings::kScreenOwned) + "=1"};
}

void TerminalSession::End(bool abnormal) {
  Impl& s = *impl_;
  if (s.ended) return;
  s.ended = true;
  s.console->Flush();
  bool below = abnormal;
  if (s.sink && s.mode == Mode::FullScreen) {
    below = below || s.tooSmall || !ClearedBlack(*s.console);
    // A cleared screen leaves the prompt where clearing put the cursor: at its top.
    if (!below) s.sink->LeaveCursorAt(s.console->CursorRow(), s.console->CursorCol());
  }
  if (s.fromShell) {
    s.sink->LeaveOnFreshLine(s.firstFreeRow);
    below = false;  // already there
  }
  terminal_restore::RunAll(below);
}

int RunProgram(std::string_view programName, TerminalSession::Mode mode,
               const TerminalSettings& terminal,
               const std::function<void(TerminalSession&)>& body) {
  auto report = [&](const char* text) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(programName.size()), programName.data(),
                 text);
  };
  std::optional<TerminalSession> session;
  try {
    session.emplace(mode, terminal);
  } catch (const TerminalUnusable& e) {
    report(e.what());
    return e.Status();
  }
  try {
    body(*session);
    session->End();
    return 0;
  } catch (...) {
    const ProgramEnding ending = EndingOfCurrentException();
    session->End(ending.reported);
    if (ending.reported) report(ending.what.c_str());
    return ending.status;
  }
}

}  // namespace tb
