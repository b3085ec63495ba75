/*
 * Filters a received program log line by line. Characters gather in a ReceiveLine; FilterLogLine
 * then takes the finished line as the sign-off or as a candidate to keep, and clears it for the
 * next. A kept line is moved right until a quote or marker stands at its fixed column, then cut,
 * written to the log and shown. LogReception carries the count of kept lines and the sign-off
 * state from one line to the next.
 */
#include "playlists/filter_log_line.h"

#include <algorithm>
#include <array>
#include <optional>

#include "numbers/number_form.h"
#include "screen/menurtns.h"

namespace tb {

namespace {

constexpr std::string_view kSignOff = "SIGN OFF:";
constexpr std::string_view kEndOfLog = "END OF LOG";
// The columns here count from 1, so the code subtracts 1 wherever it needs an index.
constexpr std::size_t kEndOfLogColumn = 103;
constexpr std::size_t kSignOffColumn = 83, kSignOffLength = 19;
constexpr std::size_t kQuoteColumn = 19, kQuoteShiftLimit = 20;
constexpr std::size_t kMarkerColumn = 65, kMarkerShiftLimit = 60;
constexpr std::size_t kShortLine = 64, kKeptWidth = 76;

constexpr std::array<std::string_view, 4> kMarkers = {"C  C ", "V  V ", "A  A ", "R  R "};
constexpr std::array<std::string_view, 7> kKeepTokens = {"\"",    "*",     "----", "C  C ",
                                                         "V  V ", "A  A ", "R  R "};

bool HasKeepToken(std::string_view text) {
  for (std::string_view token : kKeepTokens) {
    if (text.find(token) != std::string_view::npos) return true;
  }
  return false;
}

bool IsMarkerAt(std::string_view text, std::size_t index) {
  // substr throws for a start past the end; a start exactly at the end gives an empty piece, which
  // matches no marker.
  if (index > text.size()) return false;
  for (std::string_view marker : kMarkers) {
    if (text.substr(index, marker.size()) == marker) return true;
  }
  return false;
}

// The spaces to put in front so that the anchor stands at its column: the rightmost double
// quote that a shift of at most 20 brings to column 19, or else the rightmost column marker
// that a shift of at most 60 brings to start at column 65. None: the line is dropped.
std::optional<std::size_t> AlignmentShift(std::string_view text, bool hasQuote) {
  if (hasQuote) {
    // Trying small shifts first finds the rightmost quote: one at index 15 gives shift 3, as 18 -
    // 3 = 15. The second bound ends the search at shift 18, index 0, before the unsigned
    // subtraction could wrap.
    for (std::size_t shift = 0; shift <= kQuoteShiftLimit && shift < kQuoteColumn; ++shift) {
      if (text.size() > kQuoteColumn - 1 - shift && text[kQuoteColumn - 1 - shift] == '"') {
        return shift;
      }
    }
    return std::nullopt;
  }
  // Looks from index 64 down to index 4; a marker starting at index 50 gives shift 14.
  for (std::size_t shift = 0; shift <= kMarkerShiftLimit; ++shift) {
    if (IsMarkerAt(text, kMarkerColumn - 1 - shift)) return shift;
  }
  return std::nullopt;
}

void TakeSignOff(LogReception& reception, dos::OutputFile& log, Console& console) {
  const std::string& text = reception.line.Text();
  // A line too short to reach column 83 gives an empty sign-off, which is still written and still
  // counts as the sign-off.
  std::string signOff =
      text.size() >= kSignOffColumn ? text.substr(kSignOffColumn - 1, kSignOffLength) : "";
  log.WriteLine(signOff);
  console.SetColor(15, 1);
  CenterText(console, "Now receiving Program Log for", 11, 0);
  CenterText(console, "      " + signOff + "      ", 12, 0);
  reception.signedOff = true;
}

void KeepLine(LogReception& reception, dos::OutputFile& log, Console& console) {
  const ReceiveLine& line = reception.line;
  if (!HasKeepToken(line.Text()) && !line.QuoteBeyondLimit() && !line.StarBeyondLimit()) return;
  std::string_view trimmed = line.Text();
  // For a line of blanks the search returns npos, and the minimum turns that into removing the
  // whole text.
  trimmed.remove_prefix(std::min(trimmed.find_first_not_of(' '), trimmed.size()));
  // Any quote, even one past the stored text, rules out alignment by marker. If no quote can then
  // be brought to column 19, the line is dropped.
  bool quote = trimmed.find('"') != std::string_view::npos || line.QuoteBeyondLimit();
  std::optional<std::size_t> shift = AlignmentShift(trimmed, quote);
  if (!shift) return;
  std::string aligned = std::string(*shift, ' ') + std::string(trimmed);
  bool star = aligned.find('*') != std::string::npos || line.StarBeyondLimit();
  // The length is taken after the shift, so 50 characters moved by 14 just reach 64 and stay. A
  // star keeps a shorter line.
  if (aligned.size() < kShortLine && !star) return;

  std::string kept = aligned.substr(0, kKeptWidth);
  log.WriteLine(kept);
  ++reception.linesReceived;
  console.SetColor(11, 1);
  console.WriteAt(16, 25, "Program Log lines received:" + NumberForm(reception.linesReceived));
  console.SetColor(14, 1);
  console.WriteAt(18, 3, kept);
}

}  // namespace

// Past the limit characters are no longer stored, but a star or quote among them is remembered
// because KeepLine decides by it.
void ReceiveLine::Append(std::uint8_t ch) {
  if (text_.size() < kLimit) {
    text_ += static_cast<char>(ch);
    return;
  }
  if (ch == '*') starBeyond_ = true;
  if (ch == '"') quoteBeyond_ = true;
}

// Returns how many characters it used, which is less than the run only when the end of log has
// just been completed; the rest is then left to the caller. The mark counts only at a length of
// exactly 112 (102 + 10), so the text is first filled to there and tested: with 100 stored and a
// run of 50, 12 go in, then the other 38.
std::size_t ReceiveLine::AppendRun(std::string_view run) {
  constexpr std::size_t kEndOfLogEnd = kEndOfLogColumn - 1 + kEndOfLog.size();
  std::size_t taken = 0;
  if (text_.size() < kEndOfLogEnd) {
    // Up to the last column of the end of log, the only length at which it can stand.
    taken = std::min(run.size(), kEndOfLogEnd - text_.size());
    text_.append(run.substr(0, taken));
    if (EndOfLog()) return taken;
  }
  std::string_view rest = run.substr(taken);
  // The inner minimum keeps the unsigned subtraction from wrapping if the text is already longer
  // than the limit.
  std::size_t stored = std::min(rest.size(), kLimit - std::min(text_.size(), kLimit));
  text_.append(rest.substr(0, stored));
  rest.remove_prefix(stored);
  if (rest.find('*') != std::string_view::npos) starBeyond_ = true;
  if (rest.find('"') != std::string_view::npos) quoteBeyond_ = true;
  return run.size();
}

void ReceiveLine::Clear() {
  text_.clear();
  starBeyond_ = quoteBeyond_ = false;
}

bool ReceiveLine::EndOfLog() const {
  return text_.size() == kEndOfLogColumn - 1 + kEndOfLog.size() &&
         std::string_view(text_).substr(kEndOfLogColumn - 1) == kEndOfLog;
}

void FilterLogLine(LogReception& reception, dos::OutputFile& log, Console& console) {
  // Only the first sign-off is taken as one; a later line with the same start goes through
  // KeepLine like any other.
  if (!reception.signedOff && reception.line.Text().starts_with(kSignOff)) {
    TakeSignOff(reception, log, console);
  } else {
    KeepLine(reception, log, console);
  }
  reception.line.Clear();
}

}  // namespace tb
