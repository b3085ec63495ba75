#pragma once
// Reading a secret typed by the engineer, and wiping it from memory afterwards.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tb {

bool StdinIsTerminal();

// Shows the prompt on standard error and reads one line from the terminal on standard input
// with echo off; the terminal's modes come back afterwards, also when a signal ends the
// program meanwhile. None at the end of input.
std::optional<std::string> ReadHiddenLine(std::string_view prompt);

// One line from standard input without its line end; none at the end of input.
std::optional<std::string> ReadInputLine();

// Overwrites the text's bytes so no copy of the secret stays behind.
void WipeSecret(std::string& text);
// The same for any memory that held a secret (a hashing library's work area).
void WipeBytes(void* bytes, std::size_t size);

// Wipes the text when the scope ends, however it ends.
class WipeOnExit {
 public:
  explicit WipeOnExit(std::string& text) : text_(text) {}
  ~WipeOnExit() { WipeSecret(text_); }
  WipeOnExit(const WipeOnExit&) = delete;
  WipeOnExit& operator=(const WipeOnExit&) = delete;

 private:
  std::string& text_;
};

}  // namespace tb
