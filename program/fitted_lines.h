#pragma once
// Lines for a terminal 80 columns wide: a longer line is broken at its last space that fits,
// the rest indented by two; a word wider than a line is cut. Columns are counted as the
// terminal shows them (UTF-8 characters, tabs to the next multiple of 8, controls none).
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

namespace tb::program {

inline constexpr int kTerminalColumns = 80;

// Passes text on to `to` with its lines fitted; what stands unfinished goes on at a flush.
class FittedLines : public std::streambuf {
 public:
  explicit FittedLines(std::streambuf* to, int columns = kTerminalColumns);
  ~FittedLines() override;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  void Put(char c);
  void EndWord();
  void NewLine();
  void Emit(std::string_view text, int width);

  std::streambuf* to_;
  int columns_;
  int column_ = 0;       // where the terminal's cursor stands on the line
  std::string spaces_;   // blanks before the word, not yet written
  std::string word_;     // the word being read, not yet written
  int wordWidth_ = 0;
  bool lineHasText_ = false;  // a word stands on the line (not only blanks or the indent)
};

// For a program's run: standard output and error, where each is a terminal, go through
// FittedLines; put back, flushed, when it ends.
class FittedStandardStreams {
 public:
  FittedStandardStreams();
  ~FittedStandardStreams();
  FittedStandardStreams(const FittedStandardStreams&) = delete;
  FittedStandardStreams& operator=(const FittedStandardStreams&) = delete;

 private:
  std::unique_ptr<FittedLines> out_, err_;
  std::streambuf* outWas_ = nullptr;
  std::streambuf* errWas_ = nullptr;
};

}  // namespace tb::program
