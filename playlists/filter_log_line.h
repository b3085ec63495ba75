#pragma once
// The filter every line of the Traffic log passes through on its way into LOG-<day>.DAT.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/dos_files.h"
#include "platform/terminal/console.h"

namespace tb {

// The line being received. A line that never ends cannot take all memory: past kLimit
// characters nothing more is stored, only whether a "*" or a double quote came by, the two
// keep tokens that can still change what becomes of the line (a line whose stored part holds
// no anchor is dropped whatever else follows). The columns 103 to 112, the alignment and the
// written text use the stored part.
class ReceiveLine {
 public:
  static constexpr std::size_t kLimit = 65536;

  void Append(std::uint8_t ch);
  // Appends a run of bytes (no line end among them) as Append would one by one, stopping just
  // after the byte that makes EndOfLog true; says how many bytes it took.
  std::size_t AppendRun(std::string_view run);
  void Clear();
  const std::string& Text() const { return text_; }
  // Characters 103 to 112 have just become "END OF LOG".
  bool EndOfLog() const;
  // A "*" or a double quote beyond the stored part.
  bool StarBeyondLimit() const { return starBeyond_; }
  bool QuoteBeyondLimit() const { return quoteBeyond_; }

 private:
  std::string text_;
  bool starBeyond_ = false;
  bool quoteBeyond_ = false;
};

// What one reception carries from line to line; fresh for every reception.
struct LogReception {
  ReceiveLine line;
  int linesReceived = 0;
  bool signedOff = false;
  std::uint64_t bytesReceived = 0;  // every byte read from the line, for the station log
};

// Takes the sign-off line, or keeps, aligns, writes and shows one log line; the receive line
// is empty afterwards.
void FilterLogLine(LogReception& reception, dos::OutputFile& log, Console& console);

}  // namespace tb
