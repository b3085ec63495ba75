/*
 * Takes a script line apart by scanning characters, with blanks and tabs as the only separators.
 * ParseLine removes the "@", then the redirection, and what is left is the command. SplitFirst
 * does the cutting for both ParseLine and Words.
 */
#include "tbcmd/command_line.h"

#include "platform/core/ascii_case.h"

namespace tb::cmd {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}
}  // namespace

std::string Upper(std::string_view text) { return UpperAscii(text); }

CommandLine ParseLine(std::string_view line) {
  CommandLine parsed;
  line = Trim(line);
  if (!line.empty() && line.front() == '@') {
    parsed.quiet = true;
    line = Trim(line.substr(1));
  }
  // "@DIR >> LOG.TXT" arrives here as "DIR >> LOG.TXT" and gives the command "DIR", append set and
  // the target "LOG.TXT".
  std::size_t arrow = line.find('>');
  if (arrow != std::string_view::npos) {
    std::string_view target = line.substr(arrow + 1);
    if (!target.empty() && target.front() == '>') {
      parsed.output.append = true;
      target.remove_prefix(1);
    }
    parsed.output.target = SplitFirst(target).first;
    line = Trim(line.substr(0, arrow));
  }
  parsed.command = std::string(line);
  return parsed;
}

std::pair<std::string, std::string> SplitFirst(std::string_view text) {
  text = Trim(text);
  std::size_t end = 0;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  return {std::string(text.substr(0, end)), std::string(Trim(text.substr(end)))};
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string rest(text);
  for (;;) {
    auto [word, after] = SplitFirst(rest);
    // The word is empty only when nothing but blanks is left, so blank text gives an empty list.
    if (word.empty()) break;
    words.push_back(word);
    rest = after;
  }
  return words;
}

}  // namespace tb::cmd
