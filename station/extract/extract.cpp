/*
 * Turns the received log into the extract one line at a time. ExtractDay reads each line,
 * ExtractLine tells by fixed columns whether it is an event with a quoted title or a marked spot,
 * and Compose joins the fields cut out of it. Lines of neither form are dropped. Both outputs
 * gather in memory and are written after the last line is read, so a log that cannot be read
 * leaves the earlier output files alone.
 */
#include "station/extract/extract.h"

#include <array>
#include <cctype>
#include <vector>

#include "platform/files/dos_files.h"

namespace tb::station {

namespace {

// Columns counted from 1; a range past the line's end reads as blanks.
std::string Columns(std::string_view line, std::size_t first, std::size_t last) {
  std::string out;
  for (std::size_t col = first; col <= last; ++col) out += col <= line.size() ? line[col - 1] : ' ';
  return out;
}

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// "hh:mm:ss" as hhmmss; six blanks for anything else (an untimed event).
std::string Hhmmss(std::string_view clock) {
  bool wellFormed = clock.size() == 8 && clock[2] == ':' && clock[5] == ':' &&
                    IsDigits(clock.substr(0, 2)) && IsDigits(clock.substr(3, 2)) &&
                    IsDigits(clock.substr(6, 2));
  if (!wellFormed) return std::string(6, ' ');
  return std::string(clock.substr(0, 2)) + std::string(clock.substr(3, 2)) +
         std::string(clock.substr(6, 2));
}

// The cassette numbers among blank-separated words: four digits each.
std::vector<std::string> Carts(std::string_view text) {
  std::vector<std::string> carts;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t start = text.find_first_not_of(' ', pos);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find(' ', start);
    std::string_view word = text.substr(start, end == std::string_view::npos ? end : end - start);
    // Words of another form are passed over without ending the scan: "1234 AB 0567" gives 1234 and
    // 0567.
    if (word.size() == 4 && IsDigits(word)) carts.emplace_back(word);
    pos = end == std::string_view::npos ? text.size() : end;
  }
  return carts;
}

bool IsSpot(std::string_view line) {
  static constexpr std::array<std::string_view, 4> kMarkers{"C  C ", "V  V ", "A  A ", "R  R "};
  // Columns pads with blanks, so a line shorter than 69 columns can be compared without a length
  // check.
  std::string marker = Columns(line, 65, 69);
  for (std::string_view m : kMarkers) {
    if (marker == m) return true;
  }
  return false;
}

std::string Compose(std::string_view line, const std::string& title,
                    const std::vector<std::string>& carts) {
  std::string start = Hhmmss(Columns(line, 1, 8));
  std::string out = start + " " + title + " " + Hhmmss(Columns(line, 10, 17)) + " ";
  // The start time is repeated here only when there are carts; otherwise six blanks hold its place
  // until the trim below removes them.
  out += carts.empty() ? std::string(6, ' ') : start;
  for (const std::string& cart : carts) out += " " + cart;
  // If nothing but blanks was composed, the search gives npos, npos + 1 wraps to 0 and the whole
  // text is erased.
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

}  // namespace

std::optional<std::string> ExtractLine(std::string_view line) {
  // Indexes 18 and 35 are columns 19 and 36, which leaves a title of 16 characters between the
  // quotes. The length is tested first because both indexes need it.
  if (line.size() >= 36 && line[18] == '"' && line[35] == '"') {
    return Compose(line, Columns(line, 20, 35), Carts(Columns(line, 38, 76)));
  }
  if (IsSpot(line)) {
    std::string cart = Columns(line, 36, 39);
    std::vector<std::string> carts;
    if (IsDigits(cart)) carts.push_back(cart);
    // A spot has no quotes, so its 16-character title starts a column earlier than a quoted one.
    return Compose(line, Columns(line, 19, 34), carts);
  }
  return std::nullopt;
}

ExtractResult ExtractDay(const dos::Drives& drives, std::string_view day) {
  std::string d(day);
  dos::TextInput log(drives, "LOG-" + d + ".DAT");
  std::string extract;
  std::string events;
  ExtractResult result;
  while (!log.AtEnd()) {
    std::string line = log.ReadLine();
    // This tests whether there is a line, not whether it has text, so an event composed to an
    // empty line is still written and counted.
    if (std::optional<std::string> ext = ExtractLine(line)) {
      extract += *ext + "\r\n";
      events += line + "\r\n";
      ++result.events;
    }
  }
  dos::WriteAll(drives, "EXT-" + d + ".DAT", extract);
  dos::WriteAll(drives, "LOG-" + d + ".", events);
  return result;
}

}  // namespace tb::station
