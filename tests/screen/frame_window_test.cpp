/*
 * Draws framed windows on a new Console and reads the cells back, checking where frame, title and
 * shadow land and which attribute bytes they get. One test compares ten whole rows as a glyph
 * picture and a colour picture; the parameterised cases look only at the top corners and the
 * title. An attribute byte holds the foreground in its low four bits, the background in the next
 * three and blink in the top bit, so the colours {0, 4} read back as 0x40.
 */
#include <gtest/gtest.h>

#include <string>

#include "screen/menurtns.h"
#include "tests/support/case_name.h"
#include "tests/support/screen_picture.h"

namespace tb {
namespace {

using testing::Colours;
using testing::Picture;

// Attributes missing here show as '?', so a wrong colour cannot pass for an expected one.
const std::map<std::uint8_t, char> kLegend = {
    {0x07, '.'}, {0x11, 'b'}, {0x40, 'r'}, {0x4E, 'y'}, {0x08, 's'}, {0x88, 'S'}};

TEST(FrameWindow, ShadowedWindowOnThePanelDimsWhatLiesUnderItsShadow) {
  Console console;
  FrameWindow(console, {.box = {2, 2, 24, 79}, .colours = {1, 1}});
  // Foreground 30 is 14 plus 16 for blinking, so the letters are 0x9E before the window's shadow
  // falls on them.
  console.SetColor(30, 1);
  console.WriteAt(9, 12, "XY");
  FrameWindow(console, {.box = {4, 10, 8, 30}, .shadow = Shadow::Left, .title = " TEST ",
                        .colours = {0, 4}, .titleColour = 14});

  EXPECT_EQ(Picture(console, 1, 10), R"(                                                                                
 ╔════════════════════════════════════════════════════════════════════════════╗ 
 ║                                                                            ║ 
 ║       ╔══════ TEST ═══════╗                                                ║ 
 ║       ║                   ║                                                ║ 
 ║       ║                   ║                                                ║ 
 ║       ║                   ║                                                ║ 
 ║       ╚═══════════════════╝                                                ║ 
 ║         XY                                                                 ║ 
 ║                                                                            ║ 
)");
  // The shadow is the box moved one row down and one column left: column 9 in rows 5 to 9, and row
  // 9 from column 9. XY sits in columns 12 and 13, where the kept blink gives 'S'.
  EXPECT_EQ(Colours(console, kLegend, 1, 10), R"(................................................................................
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbrrrrrrryyyyyyrrrrrrrrbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbsrrrrrrrrrrrrrrrrrrrrrbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbsrrrrrrrrrrrrrrrrrrrrrbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbsrrrrrrrrrrrrrrrrrrrrrbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbsrrrrrrrrrrrrrrrrrrrrrbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbsssSSssssssssssssssssbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
)");
}

struct TitleCase {
  const char* name;
  Rect box;
  Shadow shadow;
  std::string title;
  int titleRow, titleCol;
  std::string shownTitle;
  int cornerLeft, cornerRight;  // where the top corners land after the clamps
};

class FrameWindowGeometry : public ::testing::TestWithParam<TitleCase> {};

TEST_P(FrameWindowGeometry, PlacesCornersAndTitle) {
  const TitleCase& c = GetParam();
  Console console;
  FrameWindow(console, {.box = c.box, .shadow = c.shadow, .title = c.title, .colours = {3, 1},
                        .titleColour = 15});
  // The cases give the box as requested, so the top clamp is repeated here: -3 becomes row 1.
  int top = c.box.top < 1 ? 1 : c.box.top;
  EXPECT_EQ(console.At(top, c.cornerLeft).ch, 201);
  EXPECT_EQ(console.At(top, c.cornerRight).ch, 187);
  EXPECT_EQ(console.At(top, c.cornerLeft).attr, 0x13);
  std::string shown;
  for (std::size_t i = 0; i < c.shownTitle.size(); ++i) {
    shown += static_cast<char>(console.At(c.titleRow, c.titleCol + static_cast<int>(i)).ch);
    EXPECT_EQ(console.At(c.titleRow, c.titleCol + static_cast<int>(i)).attr, 0x1F);
  }
  EXPECT_EQ(shown, c.shownTitle);
  // Nothing of the title beyond what was kept.
  EXPECT_EQ(console.At(c.titleRow, c.titleCol + static_cast<int>(c.shownTitle.size())).attr,
            0x13);
}

// A title starts at left + (width - length) / 2, rounded down: in columns 4 to 26 the 11
// characters of " MAIN MENU " start at 4 + 12 / 2 = 10. Columns 10 to 17 leave six cells between
// the corners, so ABCDEFGHIJ is cut to ABCDEF. A shadow needs a free column beside the frame,
// which moves the left edge from 1 to 2 or the right edge from 80 to 79.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameWindowGeometry,
    ::testing::Values(
        TitleCase{"WholeScreen", {1, 1, 25, 80}, Shadow::None, " TAPEBANK UTILITIES  v2.09 ",
                  1, 27, " TAPEBANK UTILITIES  v2.09 ", 1, 80},
        TitleCase{"Narrow", {3, 4, 12, 26}, Shadow::None, " MAIN MENU ", 3, 10, " MAIN MENU ", 4,
                  26},
        TitleCase{"TitleCutToFit", {5, 10, 8, 17}, Shadow::None, "ABCDEFGHIJ", 5, 11, "ABCDEF", 10,
                  17},
        TitleCase{"RightBeforeLeftIsTwoWide", {5, 40, 8, 20}, Shadow::None, "", 5, 41, "", 40, 41},
        TitleCase{"TopClamped", {-3, 5, 8, 20}, Shadow::None, "", 1, 6, "", 5, 20},
        TitleCase{"LeftShadowKeepsColumnOne", {5, 1, 8, 20}, Shadow::Left, "", 5, 3, "", 2, 20},
        TitleCase{"RightShadowKeepsColumn80", {5, 60, 8, 80}, Shadow::Right, "", 5, 61, "", 60,
                  79}),
    testing::CaseName());

TEST(FrameWindow, ReducesColoursAndClampsTheBottom) {
  Console console;
  // 35 mod 32 = 3, 12 mod 8 = 4
  FrameWindow(console, {.box = {20, 5, 30, 10}, .colours = {35, 12}});
  EXPECT_EQ(console.At(25, 5).ch, 200);
  EXPECT_EQ(console.At(25, 5).attr, 0x43);
  EXPECT_EQ(console.At(22, 7).attr, 0x43);
  EXPECT_EQ(console.At(22, 7).ch, ' ');
}

TEST(FrameWindow, RightShadowFallsBelowAndToTheRight) {
  Console console;
  console.SetColor(7, 1);
  console.Clear();
  FrameWindow(console, {.box = {5, 10, 8, 20}, .shadow = Shadow::Right, .colours = {0, 4}});
  EXPECT_EQ(console.At(5, 21).attr, 0x17) << "the top row casts no shadow";
  for (int row = 6; row <= 9; ++row) EXPECT_EQ(console.At(row, 21).attr, 0x08) << row;
  for (int col = 11; col <= 21; ++col) EXPECT_EQ(console.At(9, col).attr, 0x08) << col;
  // The bottom shadow runs from column 11 to 21, so its neighbours 10 and 22 keep the background's
  // 0x17.
  EXPECT_EQ(console.At(9, 10).attr, 0x17);
  EXPECT_EQ(console.At(9, 22).attr, 0x17);
}

TEST(ShadowCell, KeepsTheCharacterAndOnlyTheBlink) {
  Console console;
  console.Put(3, 3, 'A', 0xCE);  // blinking yellow on red
  console.Put(3, 4, 'B', 0x4E);
  // 0xCE loses its yellow and red but keeps the blink bit 0x80, giving 0x88; 0x4E has no blink and
  // becomes 0x08.
  ShadowCell(console, 3, 3);
  ShadowCell(console, 3, 4);
  EXPECT_EQ(console.At(3, 3), (Cell{'A', 0x88, false}));
  EXPECT_EQ(console.At(3, 4), (Cell{'B', 0x08, false}));
}

}  // namespace
}  // namespace tb
