/*
 * Keeps the screen in memory and notes what each write touched, so that a sink can redraw only
 * that. Print splits text into runs that fit the row and hands bells and wraps to PutChar; both
 * paths store cells and record them through Damaged. Flush shows the result to the sink and then
 * forgets the damage. Reaching column 80 only marks a wrap as pending, and the next printed
 * character carries it out.
 */
#include "platform/terminal/console.h"

#include <algorithm>

namespace tb {

std::uint8_t MakeAttr(int foreground, int background) {
  // The remainder of a negative number is negative in C++, so 32 is added before the second one:
  // -1 becomes 31.
  int fg = ((foreground % 32) + 32) % 32;
  int bg = ((background % 8) + 8) % 8;
  // Foreground 20 on background 1 gives 0x04 | 0x10 | 0x80 = 0x94, blinking red on blue.
  int attr = (fg & 0x0F) | (bg << 4) | ((fg & 0x10) ? 0x80 : 0);
  return static_cast<std::uint8_t>(attr);
}

Console::Console(ConsoleSink* sink) : sink_(sink) {}

void Console::SetColor(int foreground, int background) {
  foreground_ = ((foreground % 32) + 32) % 32;
  background_ = ((background % 8) + 8) % 8;
  coloursChosen_ = true;
}

void Console::Locate(int row, int col) {
  if (row < 1 || row > kRows || col < 1 || col > kCols) return;
  row_ = row;
  col_ = col;
  pendingWrap_ = false;
}

void Console::Print(std::string_view text) {
  while (!text.empty()) {
    // What fits on the cursor's row before a wrap or a bell goes in as one run.
    std::size_t run = pendingWrap_ ? 0 : std::min<std::size_t>(kCols - col_ + 1, text.size());
    // With no bell in the run, find returns npos, which is larger than any run and changes
    // nothing.
    run = std::min(run, text.substr(0, run).find('\7'));
    // Either a wrap is pending or a bell comes first. PutChar settles both and one byte is used
    // up, so the loop always advances.
    if (run == 0) {
      PutChar(static_cast<std::uint8_t>(text.front()));
      text.remove_prefix(1);
      continue;
    }
    PutRun(text.substr(0, run));
    text.remove_prefix(run);
  }
}

void Console::PutRun(std::string_view run) {
  const Cell blank{' ', Attribute(), !coloursChosen_};
  Cell* cell = &cells_[(row_ - 1) * kCols + (col_ - 1)];
  for (char c : run) {
    *cell = blank;
    cell++->ch = static_cast<std::uint8_t>(c);
  }
  const int last = col_ + static_cast<int>(run.size()) - 1;
  Damaged(row_, col_, last);
  if (last == kCols) {
    col_ = kCols;
    pendingWrap_ = true;
  } else {
    col_ = last + 1;
  }
}

void Console::PutChar(std::uint8_t ch) {
  if (ch == 7) {
    Bell();
    return;
  }
  // Wrapping this late lets a text fill row 25 to column 80 without scrolling the screen.
  if (pendingWrap_) {
    pendingWrap_ = false;
    NewLine();
  }
  Cell& cell = cells_[(row_ - 1) * kCols + (col_ - 1)];
  cell = Cell{ch, Attribute(), !coloursChosen_};
  Damaged(row_, col_, col_);
  if (col_ == kCols) {
    pendingWrap_ = true;  // the cursor stays on column 80 until the next character
  } else {
    ++col_;
  }
}

void Console::NewLine() {
  pendingWrap_ = false;
  col_ = 1;
  if (row_ == kRows) {
    ScrollUp();
  } else {
    ++row_;
  }
}

void Console::ScrollUp() {
  // The ranges overlap, which std::copy allows here because the destination starts before the
  // source.
  std::copy(cells_.begin() + kCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kCols, cells_.end(), Cell{' ', Attribute(), !coloursChosen_});
  DamagedAll();
}

void Console::Damaged(int row, int first, int last) {
  Damage& d = damage_[row - 1];
  if (d.first == 0 || first < d.first) d.first = first;
  if (last > d.last) d.last = last;
  for (int w = 0; w < 2; ++w) {
    const int lo = std::max(first - 1, w * 64), hi = std::min(last - 1, w * 64 + 63);
    if (lo > hi) continue;
    const int n = hi - lo + 1;
    // Shifting a 64-bit value by 64 is undefined, hence the separate case. Columns 60 to 70 set 5
    // bits from bit 59 in the first word and 6 bits from bit 0 in the second.
    const std::uint64_t bits = n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
    written_[row - 1][w] |= bits << (lo - w * 64);
  }
}

void Console::DamagedAll() {
  for (int r = 1; r <= kRows; ++r) Damaged(r, 1, kCols);
}

void Console::Clear() {
  clearedWith_ = Cell{' ', Attribute(), !coloursChosen_};
  cells_.fill(clearedWith_);
  DamagedAll();
  cleared_ = true;
  row_ = 1;
  col_ = 1;
  pendingWrap_ = false;
}

void Console::ClearToEndOfLine() {
  // The cursor and a pending wrap stay as they are.
  for (int c = col_; c <= kCols; ++c) {
    cells_[(row_ - 1) * kCols + (c - 1)] = Cell{' ', Attribute(), !coloursChosen_};
  }
  Damaged(row_, col_, kCols);
}

Cell Console::At(int row, int col) const {
  if (row < 1 || row > kRows || col < 1 || col > kCols) return Cell{};
  return cells_[(row - 1) * kCols + (col - 1)];
}

std::string Console::RowText(int row) const {
  std::string text;
  for (int c = 1; c <= kCols; ++c) text += static_cast<char>(At(row, c).ch);
  return text;
}

void Console::Put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
  if (row < 1 || row > kRows || col < 1 || col > kCols) return;
  // Not inherited, since the caller names the attribute. The cursor does not move.
  cells_[(row - 1) * kCols + (col - 1)] = Cell{ch, attr, false};
  Damaged(row, col, col);
}

void Console::ShowCursor(bool visible) { cursorVisible_ = visible; }

void Console::Bell() {
  ++bells_;
  if (sink_) {
    // What was printed before the bell is shown before it rings.
    Flush();
    sink_->Bell();
  }
}

void Console::Flush() {
  // The sink reads the damage during Present, so it is reset only afterwards.
  if (sink_) sink_->Present(*this);
  damage_.fill(Damage{});
  written_ = {};
  cleared_ = false;
}

}  // namespace tb
