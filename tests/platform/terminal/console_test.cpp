#include "platform/terminal/console.h"

#include <gtest/gtest.h>

#include <string>

namespace tb {
namespace {

TEST(Console, AttributeBytesFollowThePcLayout) {
  EXPECT_EQ(MakeAttr(7, 0), 0x07);
  EXPECT_EQ(MakeAttr(15, 4), 0x4F);
  EXPECT_EQ(MakeAttr(30, 1), 0x9E);  // blinking yellow on blue
  EXPECT_EQ(MakeAttr(33, 9), 0x11);  // colours reduced modulo 32 and 8
}

TEST(Console, PrintWrapsAfterColumn80AndLocateIgnoresOffScreenPositions) {
  Console c;
  c.SetColor(14, 1);
  c.WriteAt(3, 79, "abc");
  EXPECT_EQ(c.At(3, 79).ch, 'a');
  EXPECT_EQ(c.At(3, 80).ch, 'b');
  EXPECT_EQ(c.At(4, 1).ch, 'c');
  EXPECT_EQ(c.At(4, 1).attr, 0x1E);
  c.Locate(0, 5);
  EXPECT_EQ(c.CursorRow(), 4);
  EXPECT_EQ(c.CursorCol(), 2);
}

TEST(Console, WritingColumn80OfRow25DoesNotScroll) {
  Console c;
  c.WriteAt(1, 1, "top");
  c.WriteAt(25, 80, "x");
  EXPECT_EQ(c.At(1, 1).ch, 't');
  EXPECT_EQ(c.At(25, 80).ch, 'x');
}

TEST(Console, BellCharacterRingsInsteadOfPrinting) {
  Console c;
  c.WriteAt(1, 1, "a\ab");
  EXPECT_EQ(c.RowText(1).substr(0, 3), "ab ");
  EXPECT_EQ(c.BellCount(), 1);
}

// A text printed at once leaves the cells, the cursor and the marks of what was written
// exactly as the same text printed a character at a time: across a wrap, a scroll and a bell.
TEST(Console, PrintingAtOnceEqualsPrintingCharacterByCharacter) {
  const std::string text = std::string(70, 'x') + "\a" + std::string(100, 'y') + "z";
  for (int row : {3, 25}) {
    Console whole, single;
    for (Console* c : {&whole, &single}) {
      c->Flush();
      c->SetColor(14, 1);
      c->Locate(row, 5);
    }
    whole.Print(text);
    for (char ch : text) single.Print(std::string_view(&ch, 1));
    EXPECT_EQ(whole.CursorRow(), single.CursorRow());
    EXPECT_EQ(whole.CursorCol(), single.CursorCol());
    EXPECT_EQ(whole.BellCount(), single.BellCount());
    for (int r = 1; r <= kRows; ++r) {
      EXPECT_EQ(whole.DamageFirst(r), single.DamageFirst(r)) << "row " << r;
      EXPECT_EQ(whole.DamageLast(r), single.DamageLast(r)) << "row " << r;
      for (int col = 1; col <= kCols; ++col) {
        ASSERT_EQ(whole.At(r, col), single.At(r, col)) << "row " << r << " column " << col;
        ASSERT_EQ(whole.Written(r, col), single.Written(r, col)) << "row " << r << " column " << col;
      }
    }
  }
}

TEST(Console, CellsDrawnBeforeAnyColourAreInherited) {
  Console c;
  c.WriteAt(1, 1, "a");
  c.SetColor(7, 0);
  c.WriteAt(1, 2, "b");
  EXPECT_TRUE(c.At(1, 1).inherited);
  EXPECT_FALSE(c.At(1, 2).inherited);
}

}  // namespace
}  // namespace tb
