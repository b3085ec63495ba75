#pragma once
// Where on the screen and in what colours: rows 1-25 and columns 1-80; colours are the PC's
// text colour numbers (foreground 0-31, 16-31 blinking; background 0-7).

namespace tb {

struct ColourPair {
  int foreground = 0;
  int background = 0;
};

// A box's rows and columns, its edges included.
struct Rect {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

}  // namespace tb
