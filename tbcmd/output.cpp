/*
 * Sends a command's message lines to the console, to nowhere or to a DOS file. The constructor
 * empties the file of a ">" at once, so that Line can append in both modes.
 */
#include "tbcmd/output.h"

#include <cctype>

#include "platform/files/dos_files.h"

namespace tb::cmd {

bool Redirection::IsNul() const {
  std::string name;
  for (char c : target) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name == "NUL" || name == "NUL:";
}

Output::Output(std::ostream& console, const dos::Drives& drives, const Redirection& to)
    : console_(console), drives_(drives), to_(to) {
  if (!to_.target.empty() && !to_.IsNul() && !to_.append) dos::WriteAll(drives_, to_.target, "");
}

void Output::Line(std::string_view text) {
  std::string line(text);
  line += "\r\n";
  if (to_.target.empty()) {
    console_ << line << std::flush;
  } else if (!to_.IsNul()) {
    dos::Append(drives_, to_.target, line);
  }
}

void Output::Failed(int number) {
  // The first failure stays: 61 followed by 75 still gives 61.
  if (failure_ == 0) failure_ = number;
}

}  // namespace tb::cmd
