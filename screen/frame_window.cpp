#include <string>

#include "screen/menurtns.h"
#include "screen/paint.h"

namespace tb {

namespace {

// On the screen, with the shadow's column on it too, and at least two columns wide.
Rect Clamped(Rect box, Shadow shadow) {
  if (box.top < 1) box.top = 1;
  if (box.bottom > kRows) box.bottom = kRows;
  if (shadow == Shadow::Left && box.left < 2) box.left = 2;
  if (shadow == Shadow::Right && box.right > kCols - 1) box.right = kCols - 1;
  if (box.right < box.left) box.right = box.left + 1;
  return box;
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

// The box moved one row down and one column sideways; the top row casts none.
void CastShadow(Console& console, const Rect& box, Shadow shadow) {
  if (shadow == Shadow::Left) {
    for (int row = box.top + 1; row <= box.bottom; ++row) ShadowCell(console, row, box.left - 1);
    for (int col = box.right - 1; col >= box.left - 1; --col) {
      ShadowCell(console, box.bottom + 1, col);
    }
  } else if (shadow == Shadow::Right) {
    for (int row = box.top + 1; row <= box.bottom; ++row) ShadowCell(console, row, box.right + 1);
    for (int col = box.left + 1; col <= box.right + 1; ++col) {
      ShadowCell(console, box.bottom + 1, col);
    }
  }
}

}  // namespace

void FrameWindow(Console& console, const FrameOptions& window) {
  const ColourPair frame{window.colours.foreground % 32, window.colours.background % 8};
  const ColourPair title{window.titleColour % 32, frame.background};
  const Rect box = Clamped(window.box, window.shadow);

  std::string fitted(window.title);
  int pad = FitTitle(fitted, box.right - box.left + 1);

  int inner = box.right - box.left - 1;
  const char kTopLeft = '\xC9', kTopRight = '\xBB', kHorizontal = '\xCD', kVertical = '\xBA',
             kBottomLeft = '\xC8', kBottomRight = '\xBC';
  std::string edge(inner, kHorizontal);
  PaintAt(console, box.top, box.left, kTopLeft + edge + kTopRight, frame);
  if (!fitted.empty()) PaintAt(console, box.top, box.left + pad, fitted, title);
  std::string sideRow = kVertical + std::string(inner, ' ') + kVertical;
  for (int row = box.top + 1; row <= box.bottom - 1; ++row) {
    PaintAt(console, row, box.left, sideRow, frame);
  }
  PaintAt(console, box.bottom, box.left, kBottomLeft + edge + kBottomRight, frame);
  CastShadow(console, box, window.shadow);
}

void ShadowCell(Console& console, int row, int col) {
  Cell cell = console.At(row, col);
  bool blinking = (cell.attr & 0x80) != 0;
  PaintAt(console, row, col, std::string(1, static_cast<char>(cell.ch)), {blinking ? 24 : 8, 0});
}

}  // namespace tb
