/*
 * Reads lines from standard input one byte at a time, optionally with the terminal's echo off, and
 * overwrites memory that held them. A hidden read saves the modes and signal actions in file-wide
 * variables, which the signal handler needs to undo the change. They hold one set, so hidden reads
 * must not overlap.
 */
#include "platform/terminal/secret_input.h"

#include <signal.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace tb {

namespace {

constexpr std::size_t kMaxLine = 4096;

termios savedModes;
const int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction savedActions[4];

// Only async-signal-safe work: put the echo back, then die of the signal as before.
void RestoreAndReraise(int signal) {
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedModes);
  // The earlier action must be back before the raise, or the signal would only enter this handler
  // again.
  for (std::size_t i = 0; i < 4; ++i) {
    if (kSignals[i] == signal) ::sigaction(signal, &savedActions[i], nullptr);
  }
  ::raise(signal);
}

// Bytes straight from the descriptor, so no stdio buffer keeps a copy.
std::optional<std::string> ReadLineFromFd(int fd) {
  std::string line;
  line.reserve(kMaxLine);
  char c;
  for (;;) {
    ssize_t n = ::read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    // At end of input or on an error, "ab" without a newline still counts as a line; a bare
    // newline gives an empty string, not none.
    if (n <= 0) {
      if (line.empty()) return std::nullopt;
      break;
    }
    if (c == '\n') break;
    // Excess bytes are read but discarded, so they don't become the next line and the reserved
    // buffer never grows.
    if (line.size() < kMaxLine) line += c;
  }
  if (!line.empty() && line.back() == '\r') {
    line.back() = '\0';
    line.pop_back();
  }
  c = 0;
  return line;
}

}  // namespace

bool StdinIsTerminal() { return ::isatty(STDIN_FILENO) == 1; }

std::optional<std::string> ReadHiddenLine(std::string_view prompt) {
  if (::tcgetattr(STDIN_FILENO, &savedModes) != 0) return ReadInputLine();
  struct sigaction action {};
  action.sa_handler = RestoreAndReraise;
  sigemptyset(&action.sa_mask);
  // Installed after the modes are saved and before echo goes off, so the handler has valid modes
  // to restore.
  for (std::size_t i = 0; i < 4; ++i) ::sigaction(kSignals[i], &action, &savedActions[i]);

  termios quiet = savedModes;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  // The final newline still shows, so later output starts on a fresh line.
  quiet.c_lflag |= ECHONL;
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  [[maybe_unused]] ssize_t shown = ::write(STDERR_FILENO, prompt.data(), prompt.size());
  std::optional<std::string> line = ReadLineFromFd(STDIN_FILENO);
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedModes);
  for (std::size_t i = 0; i < 4; ++i) ::sigaction(kSignals[i], &savedActions[i], nullptr);
  return line;
}

std::optional<std::string> ReadInputLine() { return ReadLineFromFd(STDIN_FILENO); }

void WipeSecret(std::string& text) {
  WipeBytes(text.data(), text.size());
  text.clear();
}

void WipeBytes(void* bytes, std::size_t size) { explicit_bzero(bytes, size); }

}  // namespace tb
