/*
 * Writes progress texts relative to one screen position and blanks them when a run ends. Whether
 * the line is on is handed in, not worked out from the position, so a position changed later
 * doesn't switch it.
 */
#include "common/progress_line.h"

#include <cstdint>
#include <string>

#include "platform/terminal/console.h"

namespace tb::common {

namespace {

// Cells counted along the screen from row 1, column 1.
int CellIndex(int row, int col) { return (row - 1) * kCols + (col - 1); }

bool OnScreen(const Coordinates& at) {
  return at.row >= 1 && at.row <= kRows && at.col >= 1 && at.col <= kCols;
}

}  // namespace

bool OutputEnabled(const Coordinates& at) {
  // The product wraps at 16 bits, so besides a zero coordinate, 256 x 256 = 65536 also counts as
  // off.
  return static_cast<std::int16_t>(at.col * at.row) != 0;
}

ProgressLine::ProgressLine(Console& console, Coordinates at, bool enabled)
    : console_(console), at_(at), enabled_(enabled) {}

void ProgressLine::Show(int offset, std::string_view text) {
  if (!enabled_) return;
  console_.WriteAt(at_.row, at_.col + offset, text);
  console_.Flush();
}

void ProgressLine::Blank(int width) { Show(0, std::string(width, ' ')); }

void BlankProgressLineAtEnd(Console& console, bool enabled, Coordinates at, int width,
                            const std::optional<ScreenSpan>& endMessage) {
  if (endMessage) {
    // A position off the screen leaves the blanks to the cursor, as it does any text.
    const int first = OnScreen(at) ? CellIndex(at.row, at.col)
                                   : CellIndex(console.CursorRow(), console.CursorCol());
    const int messageFirst = CellIndex(endMessage->row, endMessage->col);
    // Two cell ranges overlap when each starts before the other ends. Against a 30-character
    // message at (1, 1), cells 0 to 29, blanks from column 11 start at cell 10 and are left out;
    // from column 61 they start at cell 60 and are written.
    if (first < messageFirst + endMessage->length && messageFirst < first + width) return;
  }
  ProgressLine(console, at, enabled).Blank(width);
}

}  // namespace tb::common
