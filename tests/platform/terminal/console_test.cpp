#include "platform/terminal/console.h"

#include <gtest/gtest.h>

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
