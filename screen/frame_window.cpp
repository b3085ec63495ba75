#include <cctype>
#include <string>

#include "screen/menurtns.h"
#include "screen/paint.h"

namespace tb {

namespace {

char ShadowSide(std::string_view shadow) {
  if (shadow.size() != 1) return 0;
  char side = static_cast<char>(std::toupper(static_cast<unsigned char>(shadow[0])));
  return side == 'L' || side == 'R' ? side : 0;
}

// Cuts the title from its end until at least one column of frame shows either side of it;
// returns the offset of its first character from the left edge.
int FitTitle(std::string& title, int width) {
  int pad = (width - static_cast<int>(title.size())) / 2;
  while (pad < 1 && !title.empty()) {
    title.pop_back();
    pad = (width - static_cast<int>(title.size())) / 2;
  }
  return pad;
}

}  // namespace

void FrameWindow(Console& console, int top, int left, int bottom, int right,
                 std::string_view shadow, std::string_view title, int frameColour,
                 int background, int titleColour) {
  frameColour %= 32;
  titleColour %= 32;
  background %= 8;

  char side = ShadowSide(shadow);
  if (top < 1) top = 1;
  if (bottom > kRows) bottom = kRows;
  if (side == 'L' && left < 2) left = 2;
  if (side == 'R' && right > kCols - 1) right = kCols - 1;
  if (right < left) right = left + 1;

  std::string fitted(title);
  int pad = FitTitle(fitted, right - left + 1);

  int inner = right - left - 1;
  const char kTopLeft = '\xC9', kTopRight = '\xBB', kHorizontal = '\xCD', kVertical = '\xBA',
             kBottomLeft = '\xC8', kBottomRight = '\xBC';
  std::string edge(inner, kHorizontal);
  PaintAt(console, top, left, kTopLeft + edge + kTopRight, frameColour, background);
  if (!fitted.empty()) PaintAt(console, top, left + pad, fitted, titleColour, background);
  std::string sideRow = kVertical + std::string(inner, ' ') + kVertical;
  for (int row = top + 1; row <= bottom - 1; ++row) {
    PaintAt(console, row, left, sideRow, frameColour, background);
  }
  PaintAt(console, bottom, left, kBottomLeft + edge + kBottomRight, frameColour, background);

  if (side == 'L') {
    for (int row = top + 1; row <= bottom; ++row) ShadowCell(console, row, left - 1);
    for (int col = right - 1; col >= left - 1; --col) ShadowCell(console, bottom + 1, col);
  } else if (side == 'R') {
    for (int row = top + 1; row <= bottom; ++row) ShadowCell(console, row, right + 1);
    for (int col = left + 1; col <= right + 1; ++col) ShadowCell(console, bottom + 1, col);
  }
}

void ShadowCell(Console& console, int row, int col) {
  Cell cell = console.At(row, col);
  bool blinking = (cell.attr & 0x80) != 0;
  PaintAt(console, row, col, std::string(1, static_cast<char>(cell.ch)), blinking ? 24 : 8, 0);
}

}  // namespace tb
