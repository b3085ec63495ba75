#pragma once
// The PC's 80 x 25 colour text screen as the programs see it: cells of a code page 437
// character and an attribute byte, the current colours and the cursor. Shown on a device by a
// ConsoleSink; with no sink it is the memory screen the tests read back.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tb {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  // Drawn before the program chose any colour: shown in whatever rendition the terminal
  // already has (a program started by a script writes in the colours its caller left).
  bool inherited = true;
  bool operator==(const Cell&) const = default;
};

// Attribute byte of foreground 0-31 (16-31 blink) on background 0-7: bit 7 blink,
// bits 6-4 background, bits 3-0 foreground.
std::uint8_t MakeAttr(int foreground, int background);

class Console;

class ConsoleSink {
 public:
  virtual ~ConsoleSink() = default;
  // Brings the device up to date with the console's cells, cursor and cursor visibility.
  virtual void Present(const Console& console) = 0;
  virtual void Bell() = 0;
};

class Console {
 public:
  explicit Console(ConsoleSink* sink = nullptr);

  // COLOR: foreground 0-31, background 0-7 (reduced into range).
  void SetColor(int foreground, int background);
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }
  std::uint8_t Attribute() const { return MakeAttr(foreground_, background_); }

  // LOCATE: rows 1-25, columns 1-80; a position outside the screen leaves the cursor alone.
  void Locate(int row, int col);
  // PRINT without a line end: writes at the cursor in the current colours and moves it on,
  // wrapping after column 80 (and scrolling after row 25). Byte 7 rings the bell instead.
  void Print(std::string_view text);
  // PRINT's line end: column 1 of the next row, scrolling after row 25.
  void NewLine();
  void WriteAt(int row, int col, std::string_view text) {
    Locate(row, col);
    Print(text);
  }
  // CLS: every cell blank in the current colours; cursor to row 1, column 1.
  void Clear();
  // Blanks from the cursor to column 80 of its row, in the current colours.
  void ClearToEndOfLine();

  Cell At(int row, int col) const;
  // The characters of one row (80 bytes), for tests and reports.
  std::string RowText(int row) const;
  // Writes one cell directly (used by the shadow, which keeps the character).
  void Put(int row, int col, std::uint8_t ch, std::uint8_t attr);

  void ShowCursor(bool visible);
  bool CursorVisible() const { return cursorVisible_; }
  int CursorRow() const { return row_; }
  int CursorCol() const { return col_; }

  void Bell();
  int BellCount() const { return bells_; }

  // Sends what changed to the sink; callers flush before waiting for anything.
  void Flush();

  // What was written since the last Flush, for a sink to look at only those cells: per row the
  // first and last column written (DamageFirst 0 when none), each cell written, and whether the
  // screen was cleared.
  int DamageFirst(int row) const { return damage_[row - 1].first; }
  int DamageLast(int row) const { return damage_[row - 1].last; }
  bool Written(int row, int col) const {
    return (written_[row - 1][(col - 1) / 64] >> ((col - 1) % 64)) & 1;
  }
  bool ClearedSinceFlush() const { return cleared_; }
  // The blank the last Clear filled the screen with.
  Cell ClearedWith() const { return clearedWith_; }

 private:
  struct Damage {
    int first = 0;
    int last = 0;
  };

  void PutChar(std::uint8_t ch);
  // Characters without a bell that fit on the cursor's row, no wrap pending.
  void PutRun(std::string_view run);
  void ScrollUp();
  void Damaged(int row, int first, int last);
  void DamagedAll();

  ConsoleSink* sink_;
  std::array<Cell, kRows * kCols> cells_{};
  int foreground_ = 7;
  int background_ = 0;
  bool coloursChosen_ = false;
  int row_ = 1;
  int col_ = 1;
  bool pendingWrap_ = false;
  bool cursorVisible_ = true;
  int bells_ = 0;
  std::array<Damage, kRows> damage_{};
  // A bit per column, columns 1-64 in the first word.
  std::array<std::array<std::uint64_t, 2>, kRows> written_{};
  bool cleared_ = false;
  Cell clearedWith_{};
};

}  // namespace tb
