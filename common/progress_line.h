#pragma once
// The progress line of LISTBLD and PICKPRT: texts at an offset from the setup file's (Col,
// Row), in whatever colours the screen has; 0 in either coordinate switches it off.
#include <optional>
#include <string_view>

namespace tb {
class Console;
}

namespace tb::common {

struct Coordinates {
  int col = 1;
  int row = 1;
  bool operator==(const Coordinates&) const = default;
};

// Col x Row taken as a 16-bit product is not zero.
bool OutputEnabled(const Coordinates& at);

class ProgressLine {
 public:
  // A line that is off writes nothing at all.
  ProgressLine(Console& console, Coordinates at, bool enabled);
  // The text at (Col + offset, Row); shown at once.
  void Show(int offset, std::string_view text);
  // `width` blanks at (Col, Row): the line cleared at the end of a run.
  void Blank(int width);

 private:
  Console& console_;
  Coordinates at_;
  bool enabled_;
};

// The cells a one-line message stands on: `length` of them from (row, col), running on into
// the next row past column 80.
struct ScreenSpan {
  int row = 1;
  int col = 1;
  int length = 0;
};

// The blanks that end a run: `width` of them at (Col, Row) as the run leaves them, since the
// setup screen may have moved the line, while whether it is on stays as the setup file said
// at the start. Left out where they would fall on the message the run ended with.
void BlankProgressLineAtEnd(Console& console, bool enabled, Coordinates at, int width,
                            const std::optional<ScreenSpan>& endMessage);

}  // namespace tb::common
