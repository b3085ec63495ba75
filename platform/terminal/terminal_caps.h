#pragma once
// What a terminal type can do, read from its terminfo entry: the sequences the console sink
// writes, produced with the entry's own parameter strings.
#include <optional>
#include <string>

namespace tb {

class TerminalCaps {
 public:
  // The entry of the terminal type `term` (TERM); none when the type is empty or unknown, or
  // cannot address the cursor.
  static std::optional<TerminalCaps> Load(const std::string& term);

  std::string MoveTo(int row, int col) const;  // 0-based
  std::string Column(int col) const;           // same row; empty when the terminal has no way
  std::string Right(int count) const;          // same row; empty when the terminal has no way
  std::string Erase(int count) const;          // blanks from the cursor on; empty: no way
  const std::string& EraseToEnd() const { return el_; }
  std::string Foreground(int colour) const;    // terminal colour 0-15 (0-255 where it has them)
  std::string Background(int colour) const;    // terminal colour 0-7 (0-255 where it has them)
  // The terminal can be told what its colours look like, and put them back as they were.
  bool CanRedefineColours() const { return ccc_ && !initc_.empty() && !oc_.empty(); }
  // Colour `index` as red, green and blue, each 0-255.
  std::string DefineColour(int index, int red, int green, int blue) const;
  const std::string& OriginalColours() const { return oc_; }
  // A colour given as red, green and blue (0-255) where the entry has a way (setrgbf and
  // setrgbb, or direct colour numbers); empty otherwise.
  std::string RgbForeground(int red, int green, int blue) const;
  std::string RgbBackground(int red, int green, int blue) const;
  const std::string& Reset() const { return sgr0_; }
  const std::string& Bold() const { return bold_; }
  const std::string& Blink() const { return blink_; }
  const std::string& HideCursor() const { return civis_; }
  const std::string& ShowCursor() const { return cnorm_; }
  const std::string& Clear() const { return clear_; }
  const std::string& BellSound() const { return bel_; }
  // Asks the terminal to report where its cursor is (ESC [ row ; col R); empty: no way.
  const std::string& CursorReportRequest() const { return u7_; }
  const std::string& SaveCursor() const { return sc_; }
  const std::string& RestoreCursor() const { return rc_; }
  int Colours() const { return colours_; }
  // The entry's own size, for a terminal that cannot tell its window size (0 when none).
  int Lines() const { return lines_; }
  int Columns() const { return columns_; }
  // Erasing fills with the current background colour.
  bool BackColourErase() const { return bce_; }
  // Writing the last column of the last row would scroll the screen.
  bool LastCellScrolls() const { return autoMargins_ && !newlineGlitch_; }

 private:
  TerminalCaps() = default;

  std::string cup_, hpa_, cuf_, ech_, el_, setaf_, setab_;
  std::string sgr0_, bold_, blink_, civis_, cnorm_, clear_, bel_, u7_, sc_, rc_;
  std::string initc_, oc_, setrgbf_, setrgbb_;
  bool ccc_ = false;
  int colours_ = 0;
  int lines_ = 0;
  int columns_ = 0;
  bool bce_ = false;
  bool autoMargins_ = false;
  bool newlineGlitch_ = false;
};

}  // namespace tb
