/*
 * Wraps text by holding back the current word and the blanks before it until the word's end shows
 * whether both fit. Characters from overflow and xsputn all go through Put; a blank or a line end
 * closes the word, EndWord places it, and Emit writes it and moves the column on. The column holds
 * only while nothing else writes to the same terminal line.
 */
#include "program/fitted_lines.h"

#include <iostream>

#include "platform/core/standard_terminal.h"

namespace tb::program {

namespace {

constexpr std::string_view kIndent = "  ";
constexpr int kTab = 8;

bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
bool Shows(char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && !Continues(c); }

// Where the cursor stands after `blanks` from `column`.
int After(std::string_view blanks, int column) {
  // A tab at column 3 leads to 8, and one at 8 leads to 16.
  for (char c : blanks) column = c == '\t' ? (column / kTab + 1) * kTab : column + 1;
  return column;
}

}  // namespace

FittedLines::FittedLines(std::streambuf* to, int columns) : to_(to), columns_(columns) {}

FittedLines::~FittedLines() {
  EndWord();
  sync();
}

FittedLines::int_type FittedLines::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  Put(traits_type::to_char_type(c));
  return c;
}

std::streamsize FittedLines::xsputn(const char* s, std::streamsize n) {
  for (std::streamsize i = 0; i < n; ++i) Put(s[i]);
  return n;
}

// What is whole goes out; a word still being written waits for its end.
int FittedLines::sync() {
  // While a word is pending its blanks wait too: if the word moves to a new line, they are
  // dropped.
  if (!spaces_.empty() && word_.empty() && After(spaces_, column_) <= columns_) {
    Emit(spaces_, After(spaces_, column_) - column_);
    spaces_.clear();
  }
  return to_->pubsync();
}

void FittedLines::Put(char c) {
  if (c == '\n' || c == '\r') {
    EndWord();
    // Blanks at a line's end are dropped when they would run past the last column, so they cannot
    // start another terminal line.
    if (After(spaces_, column_) <= columns_) Emit(spaces_, After(spaces_, column_) - column_);
    spaces_.clear();
    to_->sputc(c);
    column_ = 0;
    lineHasText_ = false;
  } else if (c == ' ' || c == '\t') {
    EndWord();
    spaces_ += c;
  } else {
    word_ += c;
    if (Shows(c)) ++wordWidth_;
  }
}

void FittedLines::EndWord() {
  if (word_.empty()) return;
  const int start = After(spaces_, column_);
  // At 80 columns, a word of 5 starting at column 75 just fits; one of 6 goes to a new line
  // without its blanks. The first word on a line keeps its leading blanks even when it is too
  // wide, and is then cut below.
  if (start + wordWidth_ <= columns_ || (!lineHasText_ && start <= columns_)) {
    Emit(spaces_, start - column_);
  } else if (lineHasText_) {
    NewLine();
  }
  spaces_.clear();
  // A word wider than what is left of the line is cut at a character.
  std::string_view rest = word_;
  int restWidth = wordWidth_;
  // A word 200 wide from column 0 goes out as 80, 78 and 42, the later pieces behind the indent.
  // The loop needs columns_ to be greater than the indent, or a new line would have no room and
  // the rest would never get shorter.
  while (column_ + restWidth > columns_) {
    const int room = columns_ - column_;
    std::size_t cut = 0;
    for (int shown = 0; cut < rest.size(); ++cut) {
      // Bytes that show nothing stay with the piece before them, so a cut never falls inside a
      // UTF-8 character.
      if (!Shows(rest[cut])) continue;
      if (shown == room) break;
      ++shown;
    }
    Emit(rest.substr(0, cut), room);
    rest.remove_prefix(cut);
    restWidth -= room;
    NewLine();
  }
  Emit(rest, restWidth);
  lineHasText_ = true;
  word_.clear();
  wordWidth_ = 0;
}

void FittedLines::NewLine() {
  to_->sputc('\n');
  column_ = 0;
  Emit(kIndent, static_cast<int>(kIndent.size()));
  lineHasText_ = false;
}

void FittedLines::Emit(std::string_view text, int width) {
  to_->sputn(text.data(), static_cast<std::streamsize>(text.size()));
  column_ += width;
}

FittedStandardStreams::FittedStandardStreams() {
  if (StdoutIsTerminal()) {
    out_ = std::make_unique<FittedLines>(std::cout.rdbuf());
    outWas_ = std::cout.rdbuf(out_.get());
  }
  if (StderrIsTerminal()) {
    err_ = std::make_unique<FittedLines>(std::cerr.rdbuf());
    errWas_ = std::cerr.rdbuf(err_.get());
  }
}

// The fitted buffers, gone after this, write what they still hold to the streams' own.
FittedStandardStreams::~FittedStandardStreams() {
  if (out_) std::cout.rdbuf(outWas_);
  if (err_) std::cerr.rdbuf(errWas_);
}

}  // namespace tb::program
