/*
 * Sends a terminal only the difference between the console and what the terminal already shows.
 * Present compares each cell with shown_, gathers the needed bytes in out_ and passes them on in
 * one write through Send. The cursor position, rendition and cursor visibility are tracked as they
 * will be once out_ is written, so code that adds bytes must update them or mark them unknown.
 * ForgetScreen marks them all unknown after something else has drawn on the terminal.
 */
#include "platform/terminal/terminal_sink.h"

#include <algorithm>

#include "platform/core/cp437.h"

namespace tb {

// rows_ and cols_ bound what is drawn; the terminal's full size is kept as well, since clearing,
// erasing to the end of a line and finding a fresh line depend on it.
TerminalSink::TerminalSink(const TerminalCaps& caps, int rows, int cols, Writer write,
                           TerminalPalette palette)
    : caps_(caps),
      palette_(palette),
      rows_(std::min(rows, kRows)),
      cols_(std::min(cols, kCols)),
      terminalRows_(rows),
      terminalCols_(cols),
      write_(std::move(write)) {}

void TerminalSink::Present(const Console& console) {
  if (suspended_) return;  // the window is too small: a repaint follows
  bool cleared = console.ClearedSinceFlush();
  if (cleared) ClearLike(console.ClearedWith());
  // Inherited cells go first, while the terminal may still have its original rendition; after the
  // first attribute they would need a reset.
  DrawCells(console, true);
  DrawCells(console, false);
  repaintAll_ = false;
  PlaceCursor(console, !out_.empty() || cleared);
  Send();
}

bool TerminalSink::NeedsSending(const Console& console, int row, int col) const {
  const Shown& shown = shown_[(row - 1) * kCols + (col - 1)];
  if (shown.known) return !(shown.cell == console.At(row, col));
  // Where the terminal's content is not known, only what the program wrote is ours to draw.
  return repaintAll_ || console.Written(row, col);
}

int TerminalSink::BlankRun(const Console& console, int row, int col, int last) const {
  Cell blank = console.At(row, col);
  if (blank.ch != ' ' || !caps_.BackColourErase()) return 0;
  int run = 0;
  while (col + run <= last && console.At(row, col + run) == blank) {
    const Shown& shown = shown_[(row - 1) * kCols + (col + run - 1)];
    // An erase covers every cell in the run, so the run stops at one that is neither due to be
    // drawn nor known to show this blank: it may hold another program's text.
    if (!NeedsSending(console, row, col + run) && !(shown.known && shown.cell == blank)) break;
    ++run;
  }
  return run;
}

void TerminalSink::DrawCells(const Console& console, bool inheritedPass) {
  // Runs of blanks shorter than this cost less written out than erased and skipped.
  constexpr int kShortestErase = 12;
  for (int r = 1; r <= rows_; ++r) {
    int first = repaintAll_ ? 1 : console.DamageFirst(r);
    int last = std::min(repaintAll_ ? kCols : console.DamageLast(r), cols_);
    if (first == 0) continue;
    for (int c = first; c <= last; ++c) {
      Cell cell = console.At(r, c);
      if (cell.inherited != inheritedPass || !NeedsSending(console, r, c)) continue;
      int run = BlankRun(console, r, c, last);
      // Erasing to the end of the line is allowed only when the run reaches the last column and
      // the terminal is no wider; otherwise it would wipe what stands to the right.
      std::string erase = c + run - 1 == kCols && terminalCols_ == kCols ? caps_.EraseToEnd()
                                                                         : caps_.Erase(run);
      if (run >= kShortestErase && !erase.empty()) {
        MoveTo(r - 1, c - 1);
        UseRendition(cell);
        out_ += erase;  // the cursor stays where the run begins
        lowestDrawn_ = std::max(lowestDrawn_, r - 1);
        for (int i = 0; i < run; ++i) shown_[(r - 1) * kCols + (c - 1 + i)] = Shown{cell, true};
        // The loop adds the last one: a run of 20 from column 5 goes on at column 25.
        c += run - 1;
        continue;
      }
      // Where the last cell would scroll the screen it stays as it is.
      if (r == kRows && c == kCols && caps_.LastCellScrolls()) continue;
      MoveTo(r - 1, c - 1);
      UseRendition(cell);
      out_ += Cp437Glyph(cell.ch);
      shown_[(r - 1) * kCols + (c - 1)] = Shown{cell, true};
      lowestDrawn_ = std::max(lowestDrawn_, r - 1);
      // After the last column the terminal's cursor waits to wrap: take it as unknown.
      if (c == kCols) {
        curRow_ = curCol_ = -1;
      } else {
        ++curCol_;
      }
    }
  }
}

// Picks the shortest of the absolute, column and rightward moves; the last two need a known cursor
// on the same row. On an xterm, going from column 10 to 12 of row 5 takes 7, 5 or 4 bytes, so the
// rightward move wins. An unknown position (-1) leaves only the absolute one.
void TerminalSink::MoveTo(int row, int col) {
  if (curRow_ == row && curCol_ == col) return;
  std::string move = caps_.MoveTo(row, col);
  if (curRow_ == row) {
    std::string column = caps_.Column(col);
    if (!column.empty() && column.size() < move.size()) move = column;
    if (col > curCol_) {
      std::string right = caps_.Right(col - curCol_);
      if (!right.empty() && right.size() < move.size()) move = right;
    }
  }
  out_ += move;
  curRow_ = row;
  curCol_ = col;
}

void TerminalSink::UseRendition(const Cell& cell) {
  if (!cell.inherited) {
    UseAttribute(cell.attr);
    return;
  }
  // Text drawn before the program chose colours keeps the terminal's own rendition; once the
  // program has changed it, the terminal's default is the nearest there is.
  ResetRendition();
}

void TerminalSink::UseAttribute(std::uint8_t attr) {
  if (rendition_ == Rendition::Known && attr_ == attr) return;
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x07;
  bool blink = attr & 0x80;
  bool boldBright = fg >= 8 && palette_.BrightAsBold(caps_);
  bool wasBold = (attr_ & 0x08) && palette_.BrightAsBold(caps_);
  bool wasBlink = attr_ & 0x80;
  // Bold and blink are taken away only by a reset, which loses the colours too, so everything is
  // sent again. With bright as bold, 0x0F to 0x07 sends reset, foreground 7 and background 0; 0x07
  // to 0x17 sends just background 1.
  bool full = rendition_ != Rendition::Known || (wasBold && !boldBright) || (wasBlink && !blink);
  if (full && rendition_ != Rendition::Reset) out_ += caps_.Reset();  // else at defaults already
  if (full || (attr_ & 0x0F) != fg) {
    if (boldBright && (full || !wasBold)) out_ += caps_.Bold();
    out_ += palette_.Foreground(caps_, fg);
  }
  if (full || ((attr_ >> 4) & 0x07) != bg) out_ += palette_.Background(caps_, bg);
  if (blink && (full || !wasBlink)) out_ += caps_.Blink();
  rendition_ = Rendition::Known;
  attr_ = attr;
  // From now on UndoBytes includes a reset.
  coloursChanged_ = true;
}

void TerminalSink::PlaceCursor(const Console& console, bool wrote) {
  bool visible = console.CursorVisible();
  bool moved = console.CursorRow() != consoleRow_ || console.CursorCol() != consoleCol_;
  consoleRow_ = console.CursorRow();
  consoleCol_ = console.CursorCol();
  // A hidden cursor is not moved, nor is one sent outside the visible part of the console.
  if (visible && (wrote || moved || !cursorVisibilityKnown_ || !cursorVisible_) &&
      consoleRow_ <= rows_ && consoleCol_ <= cols_) {
    MoveTo(consoleRow_ - 1, consoleCol_ - 1);
  }
  if (!cursorVisibilityKnown_ || visible != cursorVisible_) {
    out_ += visible ? caps_.ShowCursor() : caps_.HideCursor();
    cursorVisible_ = visible;
    cursorVisibilityKnown_ = true;
  }
}

void TerminalSink::Bell() {
  out_ += caps_.BellSound().empty() ? std::string("\a") : caps_.BellSound();
  Send();
}

void TerminalSink::ClearTerminal() {
  // Lets later console clears use the terminal's own clear even in a larger window.
  ownsTerminal_ = true;
  EmitClear(Cell{});
  Send();
}

void TerminalSink::ClearLike(const Cell& blank) {
  // Erasing takes the current background only where the terminal says so.
  bool erasesInColour = caps_.BackColourErase() || blank.inherited;
  // The terminal's clear takes all of it: only where the program's screen is all of it.
  bool whole = ownsTerminal_ || (terminalRows_ == kRows && terminalCols_ == kCols);
  // Without a usable clear the blanks are left to DrawCells.
  if (caps_.Clear().empty() || !erasesInColour || !whole) return;
  bool alreadyBlank = std::all_of(shown_.begin(), shown_.end(), [&](const Shown& s) {
    return s.known && s.cell == blank;
  });
  if (alreadyBlank) return;
  // Must come before the clear, which fills the screen with the current background.
  UseRendition(blank);
  EmitClear(blank);
}

void TerminalSink::EmitClear(const Cell& blank) {
  out_ += caps_.Clear();
  terminalCleared_ = true;
  // Nothing is drawn below the top any more, so a fresh line may be looked for from row 0 again.
  lowestDrawn_ = -1;
  shown_.fill(Shown{blank, true});
  // The terminfo clear also homes the cursor.
  curRow_ = curCol_ = 0;
}

// Sends nothing itself; the next Present redraws the console and sets rendition and cursor
// visibility afresh.
void TerminalSink::ForgetScreen() {
  shown_.fill(Shown{});
  repaintAll_ = true;
  rendition_ = Rendition::Unknown;
  curRow_ = curCol_ = -1;
  cursorVisibilityKnown_ = false;
}

// Changes the limits only; shown_ still describes the old window, so Repaint, ForgetScreen or
// ShowInstead has to follow.
void TerminalSink::Resize(int rows, int cols) {
  rows_ = std::min(rows, kRows);
  cols_ = std::min(cols, kCols);
  terminalRows_ = rows;
  terminalCols_ = cols;
}

void TerminalSink::ResetRendition() {
  if (rendition_ == Rendition::Original || rendition_ == Rendition::Reset) return;
  out_ += caps_.Reset();
  rendition_ = Rendition::Reset;
}

void TerminalSink::Repaint() {
  suspended_ = false;
  if (caps_.Clear().empty()) {
    ForgetScreen();
    return;
  }
  ResetRendition();
  EmitClear(Cell{});
  // Makes DrawCells look at every row, not just the damaged ones; cells equal to the cleared blank
  // are still skipped.
  repaintAll_ = true;
  cursorVisibilityKnown_ = false;
}

void TerminalSink::ShowInstead(std::string_view line) {
  ResetRendition();
  out_ += caps_.Clear();
  // Cut to the width so that it does not wrap.
  std::string_view shown = line.substr(0, static_cast<std::size_t>(std::max(terminalCols_, 0)));
  // Centred: 20 characters in 70 columns start at column 25, counted from 0.
  int col = std::max(0, (terminalCols_ - static_cast<int>(shown.size())) / 2);
  out_ += caps_.MoveTo(std::max(terminalRows_ - 1, 0) / 2, col);
  out_ += shown;
  out_ += caps_.HideCursor();
  Send();
  ForgetScreen();
  // Present draws nothing from here until Repaint.
  suspended_ = true;
}

// Only builds the bytes, so they can also be stored for an abnormal end. With a first free row of
// 5 and row 9 the lowest drawn, the cursor goes to row 10. If row 23 of a 24-row terminal was
// drawn, no row is free, and a newline on the last one scrolls up a fresh one.
std::string TerminalSink::FreshLineBytes(std::optional<int> firstFreeRow) const {
  // Nothing drawn and no row known: the cursor returns to where it was saved.
  if (!terminalCleared_ && lowestDrawn_ < 0 && !firstFreeRow) return caps_.RestoreCursor();
  int row = terminalCleared_ ? 0 : firstFreeRow.value_or(0);
  row = std::max(row, lowestDrawn_ + 1);
  if (row < terminalRows_) return caps_.MoveTo(row, 0);
  return caps_.MoveTo(terminalRows_ - 1, 0) + "\r\n";
}

void TerminalSink::LeaveOnFreshLine(std::optional<int> firstFreeRow) {
  out_ += FreshLineBytes(firstFreeRow);
  curRow_ = curCol_ = -1;
  Send();
}

void TerminalSink::LeaveCursorAt(int row, int col) {
  MoveTo(row - 1, col - 1);
  Send();
}

void TerminalSink::HandOver(const Console& console) {
  UseAttribute(console.Attribute());
  if (console.CursorRow() <= rows_ && console.CursorCol() <= cols_) {
    MoveTo(console.CursorRow() - 1, console.CursorCol() - 1);
  }
  out_ += caps_.ShowCursor();
  cursorVisible_ = true;
  Send();
}

std::string TerminalSink::UndoBytes() const {
  return (coloursChanged_ ? caps_.Reset() : std::string()) + palette_.Undo(caps_) +
         caps_.ShowCursor();
}

void TerminalSink::Send() {
  if (out_.empty()) return;
  // The state already counts what out_ holds, so a writer that asks for UndoBytes or
  // FreshLineBytes gets an answer covering the bytes it is about to write.
  write_(out_);
  out_.clear();
}

}  // namespace tb
