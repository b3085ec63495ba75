#pragma once
// Shows a Console on a terminal: only cells that differ from what the terminal already shows,
// short cursor moves, colours only when they change, one write per flush.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/console.h"
#include "platform/terminal/terminal_caps.h"
#include "platform/terminal/terminal_palette.h"

namespace tb {

class TerminalSink : public ConsoleSink {
 public:
  using Writer = std::function<void(std::string_view)>;

  // Draws into the top-left `rows` x `cols` of the terminal (at most 25 x 80) through
  // `write`, which gets each flush's bytes in one call. What the terminal shows is not known
  // (every cell the program writes is sent) until ClearTerminal.
  TerminalSink(const TerminalCaps& caps, int rows, int cols, Writer write,
               TerminalPalette palette = TerminalPalette());

  void Present(const Console& console) override;
  void Bell() override;

  // Clears the terminal, which then belongs to the program alone: it shows blanks in its own
  // rendition, as a fresh Console holds.
  void ClearTerminal();
  // What the terminal shows is no longer known (a child program ran): the next Present
  // repaints every cell.
  void ForgetScreen();
  // Sets the terminal's rendition to the console's current colours and shows the cursor at the
  // console's position, for a child program that writes in the colours it finds.
  void HandOver(const Console& console);
  // The bytes that undo the sink's changes: attributes reset (once any was set), cursor shown.
  std::string UndoBytes() const;

  // The terminal's window has a new size (the sink still draws 25 x 80 at most).
  void Resize(int rows, int cols);
  // Draws the whole console afresh at the next Present, on a terminal cleared first.
  void Repaint();
  // Shows only `line`, centred on the cleared terminal, cursor hidden, and nothing of the
  // console until Repaint (a window too small for the screen).
  void ShowInstead(std::string_view line);

  // For a program drawn over a shell's output: the move to the start of the first line below
  // all that the program drew and all that was on the terminal before it (`firstFreeRow`,
  // from 0, as the terminal reported it; when unknown, only what the program drew counts,
  // and a program that drew nothing puts the cursor back where SaveCursor kept it).
  std::string FreshLineBytes(std::optional<int> firstFreeRow) const;
  void LeaveOnFreshLine(std::optional<int> firstFreeRow);
  // The terminal's cursor to the console's position (rows and columns from 1), shown or not.
  void LeaveCursorAt(int row, int col);

 private:
  enum class Rendition { Original, Reset, Known, Unknown };
  struct Shown {
    Cell cell;
    bool known = false;
  };

  // The program cleared its screen: the terminal's own clear, where it gives the same cells.
  void ClearLike(const Cell& blank);
  void EmitClear(const Cell& blank);
  bool NeedsSending(const Console& console, int row, int col) const;
  // How many cells from `col` on are one blank that erasing can draw (0: none).
  int BlankRun(const Console& console, int row, int col, int last) const;
  void DrawCells(const Console& console, bool inheritedPass);
  void MoveTo(int row, int col);
  void ResetRendition();
  void UseRendition(const Cell& cell);
  void UseAttribute(std::uint8_t attr);
  void PlaceCursor(const Console& console, bool wrote);
  void Send();

  const TerminalCaps& caps_;
  TerminalPalette palette_;
  int rows_;
  int cols_;
  int terminalRows_;
  int terminalCols_;
  bool ownsTerminal_ = false;  // cleared whole at the start: nothing else is on it
  Writer write_;
  std::string out_;
  std::array<Shown, kRows * kCols> shown_{};
  bool repaintAll_ = false;
  Rendition rendition_ = Rendition::Original;
  std::uint8_t attr_ = 0;
  bool coloursChanged_ = false;
  int curRow_ = -1;  // -1: position unknown
  int curCol_ = -1;
  bool cursorVisible_ = true;
  bool cursorVisibilityKnown_ = true;
  int consoleRow_ = 1;
  int consoleCol_ = 1;
  int lowestDrawn_ = -1;         // the lowest row drawn on since the terminal was cleared
  bool terminalCleared_ = false;  // whatever the terminal showed before is gone
  bool suspended_ = false;        // ShowInstead until Repaint
};

}  // namespace tb
