/*
 * Compares the exact bytes that a Console sends through a TerminalSink with the escape sequences
 * expected for a named terminal type, so no real terminal is needed. Text and colours go into the
 * console, a flush passes them to the sink, and the sink's callback collects the bytes. The sink
 * remembers screen, colours and cursor between flushes, so the order of calls in a test shapes
 * what is expected. The last tests check palettes, terminal entries and CP437 glyphs directly.
 */
#include "platform/terminal/terminal_sink.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/cp437.h"
#include "platform/terminal/key_decoder.h"
#include "tests/support/case_name.h"

namespace tb {
namespace {

// Expected before a sink's first colour, since the rendition it inherits is unknown: ESC ( B
// selects the ASCII set and ESC [ m clears the attributes.
const std::string kReset = "\x1b(B\x1b[m";  // sgr0 of xterm

// A console shown through the sink of a fixed terminal type into a string.
class SinkTest : public ::testing::Test {
 protected:
  // term must be a type that Load knows: for an unknown one it returns an empty optional, which is
  // dereferenced here.
  explicit SinkTest(const char* term = "xterm-256color")
      : caps_(*TerminalCaps::Load(term)),
        sink_(caps_, 25, 80, [this](std::string_view b) { writes_.emplace_back(b); }),
        console_(&sink_) {}

  // What one flush sent.
  std::string Flush() {
    writes_.clear();
    console_.Flush();
    EXPECT_LE(writes_.size(), 1u) << "one write per flush";
    return writes_.empty() ? std::string() : writes_[0];
  }

  // The order of these members matters: sink_ is built from caps_ and appends to writes_, and
  // console_ points to sink_, so each must be constructed before its user.
  TerminalCaps caps_;
  std::vector<std::string> writes_;
  TerminalSink sink_;
  Console console_;
};

TEST_F(SinkTest, OneChangedCellCostsAMoveAndTheGlyph) {
  sink_.ClearTerminal();
  console_.SetColor(7, 1);
  for (int r = 1; r <= 25; ++r) console_.WriteAt(r, 1, std::string(80, 'x'));
  std::string frame = Flush();
  // 25 rows of 80 glyphs are 2000 bytes, and the moves and colours come on top.
  EXPECT_GT(frame.size(), 2000u);

  console_.WriteAt(4, 6, "y");
  EXPECT_EQ(Flush(), "\x1b[4;6Hy");
  console_.ShowCursor(false);
  console_.WriteAt(4, 6, "y");  // the same again: nothing to send but the hidden cursor
  EXPECT_EQ(Flush(), "\x1b[?25l");
  console_.WriteAt(4, 6, "y");
  EXPECT_EQ(Flush(), "");
}

// After "ab" the terminal's cursor is at column 3 and "c" belongs at 12, so a step of 9 to the
// right is sent. The next row takes a full position. "d" needs no colour bytes because 14 on 1
// still holds, and "e" changes only the background, from 44 to 41.
TEST_F(SinkTest, ColoursAreSentOnlyWhenTheyChangeAndMovesAreShort) {
  console_.ShowCursor(false);
  console_.SetColor(14, 1);
  console_.WriteAt(2, 1, "ab");
  console_.WriteAt(2, 12, "c");
  console_.WriteAt(3, 1, "d");
  console_.SetColor(14, 4);
  console_.WriteAt(3, 2, "e");
  EXPECT_EQ(Flush(), "\x1b[2;1H" + kReset + "\x1b[93m\x1b[44mab\x1b[9Cc\x1b[3;1Hd\x1b[41me\x1b[?25l");
}

struct ColourCase {
  int fg, bg;
  const char* sgr;  // after the reset
};

class SinkColours : public SinkTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(SinkColours, PcColourNumbersBecomeTerminalColours) {
  console_.SetColor(GetParam().fg, GetParam().bg);
  console_.WriteAt(1, 1, "a");
  EXPECT_EQ(Flush(), "\x1b[1;1H" + kReset + GetParam().sgr + "a");
}

// PC numbers have blue as 1 and red as 4, the terminal the other way round, so those two bits
// swap: 6 (110) becomes 3 (011), sent as 33 or 43. Foregrounds 8 to 15 use 90 to 97, and 16 more
// adds blinking: 24 is 8 with ESC [5m.
INSTANTIATE_TEST_SUITE_P(Sgr, SinkColours,
                         ::testing::Values(ColourCase{1, 0, "\x1b[34m\x1b[40m"},
                                           ColourCase{4, 1, "\x1b[31m\x1b[44m"},
                                           ColourCase{3, 6, "\x1b[36m\x1b[43m"},
                                           ColourCase{6, 3, "\x1b[33m\x1b[46m"},
                                           ColourCase{15, 4, "\x1b[97m\x1b[41m"},
                                           ColourCase{8, 0, "\x1b[90m\x1b[40m"},
                                           ColourCase{9, 7, "\x1b[94m\x1b[47m"},
                                           ColourCase{24, 0, "\x1b[90m\x1b[40m\x1b[5m"}),
                         [](const auto& entry) {
                           return "Fg" + std::to_string(entry.param.fg) + "OnBg" +
                                  std::to_string(entry.param.bg);
                         });

class EightColourSinkTest : public SinkTest {
 protected:
  EightColourSinkTest() : SinkTest("xterm") {}
};

// 14 is 8 + 6: the 6 is sent as 33 and the 8 as bold. Going to plain 6 has to drop the bold, which
// takes a full reset, so the unchanged 33 and 44 must be sent again.
TEST_F(EightColourSinkTest, BrightForegroundIsBoldAndLeavingItResets) {
  console_.ShowCursor(false);
  console_.SetColor(14, 1);
  console_.WriteAt(1, 1, "a");
  console_.SetColor(6, 1);
  console_.WriteAt(1, 2, "b");
  EXPECT_EQ(Flush(), "\x1b[1;1H" + kReset + "\x1b[1m\x1b[33m\x1b[44ma" + kReset +
                         "\x1b[33m\x1b[44mb\x1b[?25l");
}

// Row 5 goes out before row 1: its cells have no colour of their own, and the first reset ends the
// rendition that the terminal came with.
TEST_F(SinkTest, InheritedCellsAreWrittenInTheTerminalsRenditionBeforeAnyColourChange) {
  console_.WriteAt(5, 1, "old");  // no colour chosen yet
  console_.SetColor(7, 4);
  console_.WriteAt(1, 1, "new");
  console_.ShowCursor(false);
  EXPECT_EQ(Flush(), "\x1b[5;1Hold\x1b[1;1H" + kReset + "\x1b[37m\x1b[41mnew\x1b[?25l");
}

TEST_F(SinkTest, ClearingTheScreenUsesTheTerminalsClearInTheClearingColours) {
  console_.SetColor(15, 1);
  console_.WriteAt(3, 3, "menu");
  Flush();
  console_.SetColor(7, 0);
  console_.Clear();
  // The colours go first because xterm clears with the current background. No reset is needed,
  // since the earlier flush left known colours, and "menu" is not blanked cell by cell.
  EXPECT_EQ(Flush(), "\x1b[37m\x1b[40m\x1b[H\x1b[2J");
}

// The blanks fill columns 5 to 7, so the cursor is at 8 and reaches 12 by a step of 4. Columns 8
// to 11 are stepped over, not overwritten.
TEST_F(SinkTest, OverlayWritesOnlyTheCellsTheProgramWrote) {
  console_.Locate(10, 5);
  console_.Print("   ");  // blanks too: the terminal may show anything there
  console_.Locate(10, 12);
  console_.Print("x");
  EXPECT_EQ(Flush(), "\x1b[10;5H   \x1b[4Cx");
  EXPECT_EQ(Flush(), "");
}

TEST_F(SinkTest, ACycleOfCp437GlyphsGoesOutAsUtf8) {
  console_.ShowCursor(false);
  // Bytes such as 01, 10, 18 and 19 are control codes to a terminal but pictures on the PC, so
  // they must be translated and not sent raw.
  console_.WriteAt(1, 1, "\xC9\xCD\xBB\xBA\xC8\xBC\x01\x10\x18\x19\xB0\xF1\xFF");
  EXPECT_EQ(Flush(), "\x1b[1;1H╔═╗║╚╝☺►↑↓░±\u00a0\x1b[?25l");
}

TEST_F(SinkTest, ForgottenScreenIsRepaintedWhole) {
  sink_.ClearTerminal();
  console_.SetColor(7, 1);
  console_.Clear();
  console_.WriteAt(2, 1, "x");
  console_.ShowCursor(false);
  Flush();
  // The colours are forgotten too, so they come again after a reset, once on row 1, and hold for
  // the rows below. Unlike Repaint, this sends no clear of the whole terminal.
  sink_.ForgetScreen();
  // Every row again, blanks erased in their colour, and the cursor state re-sent.
  std::string expected = "\x1b[1;1H" + kReset + "\x1b[37m\x1b[44m\x1b[K";
  for (int r = 2; r <= 25; ++r) {
    expected += "\x1b[" + std::to_string(r) + ";1H" + (r == 2 ? "x\x1b[K" : "\x1b[K");
  }
  EXPECT_EQ(Flush(), expected + "\x1b[?25l");
}

// The blanks cover columns 5 to 24. ESC [20X erases exactly 20 cells but leaves the cursor where
// it was, hence the move to column 25 for "x". ESC [K would erase to the end of the row, beyond
// the cells written here.
TEST_F(SinkTest, LongBlankRunsAreErasedButNeverPastWhatTheProgramWrote) {
  console_.Locate(10, 5);
  console_.Print(std::string(20, ' '));
  console_.Print("x");
  console_.ShowCursor(false);
  EXPECT_EQ(Flush(), "\x1b[10;5H\x1b[20X\x1b[25Gx\x1b[?25l");
}

TEST_F(SinkTest, ARepaintClearsTheTerminalInItsOwnColoursAndDrawsEveryCell) {
  sink_.ClearTerminal();
  console_.SetColor(7, 1);
  console_.WriteAt(3, 5, "menu");
  console_.ShowCursor(false);
  Flush();
  // The reset has to come before the clear, or the terminal would be filled with the console's
  // blue background.
  sink_.Repaint();
  std::string repaint = Flush();
  EXPECT_TRUE(repaint.starts_with(kReset + "\x1b[H\x1b[2J\x1b[3;5H\x1b[37m\x1b[44mmenu")) << repaint;
  EXPECT_TRUE(repaint.ends_with("\x1b[?25l")) << "the cursor's state is sent again";
}

TEST_F(SinkTest, ATooSmallWindowShowsOnlyItsLineUntilTheRepaint) {
  sink_.ClearTerminal();
  console_.SetColor(7, 1);
  console_.WriteAt(1, 1, "menu");
  Flush();
  // Resize and ShowInstead are checked without a flush, so the bytes of the last one must go
  // first.
  writes_.clear();
  sink_.Resize(20, 60);
  sink_.ShowInstead("Please make the window at least 80 x 25 (it is 60 x 20)");
  ASSERT_EQ(writes_.size(), 1u);
  // The message is centred: its 55 characters leave 5 of the 60 columns, half of that is 2, so it
  // starts at column 3, on row 10 of 20.
  EXPECT_EQ(writes_[0], kReset + "\x1b[H\x1b[2J\x1b[10;3HPlease make the window at least 80 x 25 (it is 60 x 20)\x1b[?25l");
  console_.WriteAt(2, 1, "more");
  EXPECT_EQ(Flush(), "") << "nothing of the console meanwhile";
  sink_.Resize(25, 80);
  // The console kept what was written while the message stood, so the repaint shows "more" as well
  // as "menu".
  sink_.Repaint();
  std::string repaint = Flush();
  EXPECT_NE(repaint.find("menu"), std::string::npos);
  EXPECT_NE(repaint.find("more"), std::string::npos);
}

struct FreshLineCase {
  const char* name;
  int terminalRows;
  std::optional<int> firstFreeRow;  // as the terminal reported it, from 0
  std::function<void(Console&)> draw;
  const char* move;
};

class SinkFreshLine : public ::testing::TestWithParam<FreshLineCase> {};

// The prompt goes to the lower of two rows: the reported free row, and the one below the lowest
// row drawn. A report of 3 means row 4, and drawing on row 12 gives 13, so 13 wins. A clear makes
// the report void. With neither, ESC 8 restores the saved cursor. A report of 40 on 40 rows lies
// past the end, so a line feed on the last row scrolls.
TEST_P(SinkFreshLine, APromptAfterTheProgramStartsBelowAllOfItAndOfTheShellsOutput) {
  const FreshLineCase& c = GetParam();
  TerminalCaps caps = *TerminalCaps::Load("xterm-256color");
  std::string sent;
  TerminalSink sink(caps, c.terminalRows, 80, [&](std::string_view b) { sent += b; });
  Console console(&sink);
  c.draw(console);
  console.Flush();
  sent.clear();
  sink.LeaveOnFreshLine(c.firstFreeRow);
  EXPECT_EQ(sent, c.move);
  EXPECT_EQ(sink.FreshLineBytes(c.firstFreeRow), c.move);
}

const auto kProgress = [](Console& c) { c.WriteAt(1, 1, "Processing A-MON   "); };
INSTANTIATE_TEST_SUITE_P(
    Cases, SinkFreshLine,
    ::testing::Values(
        FreshLineCase{"NothingDrawn", 25, 9, [](Console&) {}, "\x1b[10;1H"},
        FreshLineCase{"NothingDrawnNoReport", 25, std::nullopt, [](Console&) {}, "\x1b" "8"},
        FreshLineCase{"ProgressAboveTheShellsOutput", 25, 9, kProgress, "\x1b[10;1H"},
        FreshLineCase{"DrawnBelowTheShellsOutput", 25, 3,
                      [](Console& c) { c.WriteAt(12, 30, "x"); }, "\x1b[13;1H"},
        FreshLineCase{"NoReportOnlyTheDrawingCounts", 25, std::nullopt, kProgress, "\x1b[2;1H"},
        FreshLineCase{"AMessageOnTheClearedScreen", 25, 20,
                      [](Console& c) {
                        c.Clear();
                        c.Print("No TUE log file found.  Program aborted.");
                      },
                      "\x1b[2;1H"},
        FreshLineCase{"AtTheBottomTheTerminalScrolls", 40, 40, kProgress, "\x1b[40;1H\r\n"}),
    testing::CaseName());

TEST_F(SinkTest, HandOverLeavesTheConsolesColoursAndShowsTheCursor) {
  console_.SetColor(15, 1);
  console_.Locate(7, 3);
  console_.ShowCursor(false);
  Flush();
  writes_.clear();
  sink_.HandOver(console_);
  ASSERT_EQ(writes_.size(), 1u);
  // The console's colours and position are sent although nothing was written in them, and the
  // cursor is shown although the console hides it. The undo then needs a reset too.
  EXPECT_EQ(writes_[0], kReset + "\x1b[97m\x1b[44m\x1b[7;3H\x1b[?12l\x1b[?25h");
  EXPECT_EQ(sink_.UndoBytes(), kReset + "\x1b[?12l\x1b[?25h");
}

TEST_F(SinkTest, UndoResetsColoursOnlyOnceTheyWereChanged) {
  console_.WriteAt(1, 1, "x");
  Flush();
  EXPECT_EQ(sink_.UndoBytes(), "\x1b[?12l\x1b[?25h");
}

TEST_F(SinkTest, BellRingsTheTerminal) {
  writes_.clear();
  console_.Print("\a");
  // No flush comes before this check: the bell is sent at once, in a write of its own.
  EXPECT_EQ(writes_, std::vector<std::string>{"\a"});
}

// The printer window's WARNING text, yellow on brown (14 on 6), drawn twice, then the undo.
struct PaletteCase {
  const char* name;
  const char* term;
  const char* colours;    // TB_COLOURS
  const char* colorterm;  // COLORTERM ("": not set)
  const char* first;      // the colours' bytes the first time
  const char* again;      // and once more, after another colour
  const char* undo;       // the end's bytes before the cursor is shown
};

class SinkPalette : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(SinkPalette, ThePcsColoursAreDrawnWhereTheTerminalCanShowThem) {
  const PaletteCase& c = GetParam();
  TerminalCaps caps = *TerminalCaps::Load(c.term);
  std::string sent;
  TerminalSink sink(caps, 25, 80, [&](std::string_view b) { sent += b; },
                    TerminalPalette::For(caps, c.colours, c.colorterm));
  Console console(&sink);
  console.ShowCursor(false);
  // Sends the hidden cursor now, so that its bytes do not mix with the colours measured below.
  console.Flush();
  int row = 10;
  auto colours = [&](int fg, int bg) {
    sent.clear();
    console.SetColor(fg, bg);
    // A new row each time makes sure that the cell has changed and that a move, ending in H, comes
    // before the colours.
    console.WriteAt(++row, 33, "W");
    console.Flush();
    std::string bytes = sent.substr(sent.find('H') + 1);  // after the move
    bytes = bytes.substr(0, bytes.size() - 1);              // before the glyph
    return bytes.starts_with(caps.Reset()) ? bytes.substr(caps.Reset().size()) : bytes;
  };
  EXPECT_EQ(colours(14, 6), c.first);
  // Other colours in between force 14 on 6 to be sent again, which shows that its palette entries
  // are set only the first time.
  colours(0, 3);
  EXPECT_EQ(colours(14, 6), c.again);
  std::string undo = sink.UndoBytes();
  EXPECT_EQ(undo.substr(0, undo.size() - caps.ShowCursor().size()), caps.Reset() + c.undo);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SinkPalette,
    ::testing::Values(
        // Colour 14 is the terminal's 11 (bright yellow), 6 its 3, set to the PC's FFFF55 and
        // AA5500 before their first use, and put back at the end.
        PaletteCase{"Xterm256", "xterm-256color", "pc", "",
                    "\x1b]4;11;rgb:FF/FF/55\x1b\\\x1b[93m\x1b]4;3;rgb:AA/55/00\x1b\\\x1b[43m",
                    "\x1b[93m\x1b[43m", "\x1b]104\a"},
        PaletteCase{"Xterm256TerminalsOwn", "xterm-256color", "terminal", "",
                    "\x1b[93m\x1b[43m", "\x1b[93m\x1b[43m", ""},
        PaletteCase{"Xterm256Truecolor", "xterm-256color", "pc", "truecolor",
                    "\x1b]4;11;rgb:FF/FF/55\x1b\\\x1b[93m\x1b]4;3;rgb:AA/55/00\x1b\\\x1b[43m",
                    "\x1b[93m\x1b[43m", "\x1b]104\a"},
        // No way to set the palette: the nearest of the 256, or the colour itself.
        PaletteCase{"Tmux256", "tmux-256color", "pc", "", "\x1b[38;5;227m\x1b[48;5;130m",
                    "\x1b[38;5;227m\x1b[48;5;130m", ""},
        PaletteCase{"TmuxTruecolor", "tmux-256color", "pc", "truecolor",
                    "\x1b[38;2;255;255;85m\x1b[48;2;170;85;0m",
                    "\x1b[38;2;255;255;85m\x1b[48;2;170;85;0m", ""},
        // Eight colours of its own (already the PC's on the Linux console): bright as bold.
        PaletteCase{"LinuxConsole", "linux", "pc", "", "\x1b[1m\x1b[33m\x1b[43m",
                    "\x1b[1m\x1b[33m\x1b[43m", ""}),
    testing::CaseName());

// Debian's xterm starts with TERM=xterm, an entry of eight colours: known by XTERM_VERSION,
// it is sent the PC's colours themselves (the WARNING box's yellow on brown stays readable).
TEST(TerminalPalette, ARealXtermUnderTermXtermTakesThePcsColours) {
  TerminalCaps caps = *TerminalCaps::Load("xterm");
  // With an entry of 256 colours the checks below would not exercise the case of a real xterm
  // under a poorer entry.
  ASSERT_LT(caps.Colours(), 256);
  TerminalPalette own = TerminalPalette::For(caps, "pc", "");
  EXPECT_EQ(own.kind(), TerminalPalette::Kind::Terminal);
  TerminalPalette xterm = TerminalPalette::For(caps, "pc", "", true);
  EXPECT_EQ(xterm.kind(), TerminalPalette::Kind::Rgb);
  EXPECT_EQ(xterm.Foreground(caps, 14) + xterm.Background(caps, 6),
            "\x1b[38;2;255;255;85m\x1b[48;2;170;85;0m");
  EXPECT_FALSE(xterm.BrightAsBold(caps));
  EXPECT_EQ(TerminalPalette::For(caps, "terminal", "", true).kind(),
            TerminalPalette::Kind::Terminal)
      << "TB_COLOURS=terminal still keeps the terminal's own";
}

// Only entries from 16 up are expected. PC colour 6, AA5500, is nearest to cube levels 3, 1, 0,
// and 16 + 36*3 + 6*1 + 0 is 130. Grey 7 lands on the grey ramp, at 248.
TEST(TerminalPalette, TheNearestOf256ColoursToEachPcColour) {
  const int expected[16] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(Nearest256(pc), expected[pc]) << pc;
}

TEST(TerminalCaps, PaddingDelaysOfOldEntriesAreNeverSent) {
  auto vt100 = TerminalCaps::Load("vt100");
  ASSERT_TRUE(vt100.has_value());
  // MoveTo counts from 0 and the sequence from 1, so 4, 9 becomes 5;10.
  EXPECT_EQ(vt100->MoveTo(4, 9), "\x1b[5;10H");
  EXPECT_EQ(vt100->Clear().find("$<"), std::string::npos);
  EXPECT_FALSE(TerminalCaps::Load("no-such-terminal-type").has_value());
}

TEST(Cp437, EveryByteHasOneGlyphAndTypingAnUpperHalfGlyphGivesItsByteBack) {
  EXPECT_EQ(Cp437Glyph(0), " ");
  EXPECT_EQ(Cp437Glyph('A'), "A");
  EXPECT_EQ(Cp437Glyph(127), "⌂");
  EXPECT_EQ(Cp437Glyph(255), "\u00a0");
  // A glyph is several UTF-8 bytes, fed one by one to a fresh decoder, which must then hold a
  // complete key. The lower half cannot all be reversed: byte 0 and the space share one glyph.
  for (int b = 128; b < 256; ++b) {
    KeyDecoder typed;
    for (char c : Cp437Glyph(static_cast<std::uint8_t>(b))) typed.Add(static_cast<std::uint8_t>(c));
    ASSERT_TRUE(typed.HasKey()) << b;
    EXPECT_EQ(typed.Take(), Key(static_cast<char>(b)));
  }
}

}  // namespace
}  // namespace tb
