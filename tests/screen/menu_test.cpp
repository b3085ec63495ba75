/*
 * Runs the bar menu and the line menu against a scripted keyboard and checks the returned item
 * number, the keys left unread and the cells left on the screen; the item-string parser is tested
 * directly. Where a script runs dry the menu's next read throws InputEnded, which leaves the
 * screen as it was while the menu waited. Some tests make several menu calls on one keyboard, so
 * each call takes up the script where the last one stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/error.h"
#include "screen/item_table.h"
#include "screen/menurtns.h"
#include "tests/support/case_name.h"
#include "tests/support/fakes.h"
#include "tests/support/screen_picture.h"
#include "tests/support/test_keys.h"

namespace tb {
namespace {

using namespace testing;

// The menus of these tests: black on cyan, red hot keys; the line menus white on blue, yellow
// hot keys.
BarMenuOptions CyanMenu(int row, int col, std::string_view items) {
  return {.row = row, .col = col, .items = items, .colours = {0, 3}, .textColour = 0,
          .hotKeyColour = 4};
}

LineMenuOptions BlueLine(int row, int col, std::string_view items) {
  return {.row = row, .col = col, .items = items, .colours = {7, 1}, .hotKeyColour = 14};
}

TEST(BarMenu, DrawsItsWindowItemsHotKeysAndBarOnTheFirstItem) {
  Console console;
  FrameWindow(console, {.box = {2, 2, 24, 79}, .colours = {1, 1}});
  ScriptedKeyboard keyboard;  // no keys: the menu is caught waiting
  BarMenuOptions fruit = CyanMenu(3, 5, "Apples Bananas Cherries");
  fruit.shadow = Shadow::Left;
  fruit.title = " FRUIT ";
  // The item cells begin in column 5, and the frame stands one column to the left. The longest
  // item, Cherries, has 8 letters and gets a blank on each side, so the cells fill columns 5 to 14
  // and the frame is in 4 and 15. Three items and two borders take rows 3 to 7.
  EXPECT_THROW(BarMenu(console, keyboard, fruit), InputEnded);
  const std::map<std::uint8_t, char> legend = {
      {0x07, '.'}, {0x11, 'b'}, {0x30, 'c'}, {0x34, 'h'}, {0x4F, 'W'}, {0x08, 's'}};
  EXPECT_EQ(Picture(console, 1, 8), R"(                                                                                
 ╔════════════════════════════════════════════════════════════════════════════╗ 
 ║ ╔═ FRUIT ══╗                                                               ║ 
 ║ ║ Apples   ║                                                               ║ 
 ║ ║ Bananas  ║                                                               ║ 
 ║ ║ Cherries ║                                                               ║ 
 ║ ╚══════════╝                                                               ║ 
 ║                                                                            ║ 
)");
  // The bar in row 4 covers the whole cell, blanks and hot key included, so no 'h' shows there;
  // the title in row 3 has the hot-key colour 0x34.
  EXPECT_EQ(Colours(console, legend, 1, 8), R"(................................................................................
.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bbcchhhhhhhcccbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bscWWWWWWWWWWcbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bscchcccccccccbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bscchcccccccccbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bsccccccccccccbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
.bssssssssssssbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.
)");
}

// One key script and its outcome: result is the returned item number, and keysLeft counts the keys
// the menu must leave unread.
struct KeyCase {
  const char* name;
  std::vector<Key> keys;
  int result;
  std::size_t keysLeft;
};

class BarMenuKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(BarMenuKeys, ChoosesAndLeavesNoBar) {
  const KeyCase& c = GetParam();
  Console console;
  ScriptedKeyboard keyboard;
  for (const Key& k : c.keys) keyboard.Add(k);
  EXPECT_EQ(BarMenu(console, keyboard, CyanMenu(8, 33, "A B C D E F G Q")), c.result);
  EXPECT_EQ(keyboard.Left(), c.keysLeft);
  // Window rows 8-17, columns 32-36; every item row back in its menu colours.
  EXPECT_EQ(console.At(8, 32).ch, 201);
  EXPECT_EQ(console.At(17, 36).ch, 188);
  const char letters[] = "ABCDEFGQ";
  // One-letter items make cells three columns wide, 33 to 35, with the hot key in 34.
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(console.At(7 + 1 + i, 33).attr, 0x30) << "item " << i;
    EXPECT_EQ(console.At(8 + i, 34), (Cell{static_cast<std::uint8_t>(letters[i - 1]), 0x34, false}))
        << "item " << i;
    EXPECT_EQ(console.At(8 + i, 35).attr, 0x30) << "item " << i;
  }
}

// Letters choose at once and in either case, so after 'g' the 'q' is still unread. The bar starts
// on item 1: eight Downs go past item 8 and come back to 1, and Up goes straight to 8. 'H' matches
// no item although the menu has eight, so the Down and Enter after it give 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarMenuKeys,
    ::testing::Values(KeyCase{"LowerCaseHotKeyWithoutEnter", {'g', 'q'}, 7, 1},
                      KeyCase{"UpperCaseHotKey", {'Q'}, 8, 0},
                      KeyCase{"EnterTakesTheFirstItem", {keys::Enter}, 1, 0},
                      KeyCase{"UpFromFirstWrapsToLast", {keys::Up, keys::Enter}, 8, 0},
                      KeyCase{"DownFromLastWrapsToFirst",
                              {keys::Down, keys::Down, keys::Down, keys::Down, keys::Down,
                               keys::Down, keys::Down, keys::Down, keys::Enter},
                              1, 0},
                      KeyCase{"DownThenUp", {keys::Down, keys::Down, keys::Up, keys::Enter}, 2, 0},
                      KeyCase{"EscGivesZeroWhereverTheBarIs",
                              {keys::Down, keys::Down, keys::Esc}, 0, 0},
                      KeyCase{"LetterWithNoItemLeavesTheBar",
                              {'x', 'H', keys::Down, keys::Enter}, 2, 0},
                      KeyCase{"OtherKeysIgnored",
                              {'1', ' ', keys::PgDn, keys::Left, keys::Enter}, 1, 0}),
    testing::CaseName());

TEST(BarMenu, SecondItemWithTheSameHotKeyOnlyByArrows) {
  Console console;
  // Both calls share this script: 'a' ends the first on Abc, then Down and Enter take the second
  // to Axe.
  ScriptedKeyboard keyboard{'a', keys::Down, keys::Enter};
  EXPECT_EQ(BarMenu(console, keyboard, CyanMenu(3, 5, "Abc Axe")), 1);
  EXPECT_EQ(BarMenu(console, keyboard, CyanMenu(3, 5, "Abc Axe")), 2);
}

TEST(BarMenu, BarMovedByArrowsIsRemovedFromTheItemItLeaves) {
  Console console;
  ScriptedKeyboard keyboard{keys::Down};
  EXPECT_THROW(BarMenu(console, keyboard, CyanMenu(3, 5, "Apples Bananas")),
               InputEnded);
  EXPECT_EQ(console.At(4, 5).attr, 0x30);
  EXPECT_EQ(console.At(4, 6).attr, 0x34);
  EXPECT_EQ(console.At(5, 5).attr, 0x4F);
  EXPECT_EQ(console.At(5, 13).attr, 0x4F);
  EXPECT_EQ(console.At(5, 14).ch, 186);
}

struct ParseCase {
  const char* name;
  std::string items;
  std::vector<std::string> texts;
  int width;
};

class ItemStrings : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ItemStrings, SplitAtCapitalsDroppingBlanks) {
  const ParseCase& c = GetParam();
  ItemTable table = ParseItems(c.items, 1);
  ASSERT_EQ(table.count, static_cast<int>(c.texts.size()));
  EXPECT_EQ(table.width, c.width);
  for (int i = 1; i <= table.count; ++i) {
    const MenuItem& item = table.Item(i);
    EXPECT_EQ(item.text.substr(0, item.length), c.texts[i - 1]);
    EXPECT_EQ(item.hotKey, c.texts[i - 1][0]);
    EXPECT_EQ(item.text.size(), 76u);
  }
  EXPECT_EQ(table.Item(1).position, 1);
}

// Blanks vanish even inside an item but byte 0xFF stays, so the first item of OthersJoinTheItem
// has seven characters. In the long case A and 75 of the 100 x's fill the 76 places, the other 25
// are dropped, and B still starts its own item. The width is the longest kept length.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemStrings,
    ::testing::Values(
        ParseCase{"OneLetterItems", "A B C D E F G Q", {"A", "B", "C", "D", "E", "F", "G", "Q"}, 1},
        ParseCase{"TwoItems", "P Q", {"P", "Q"}, 1},
        ParseCase{"OthersJoinTheItem", "Ab1 c-\xFFx Dz", {"Ab1c-\xFFx", "Dz"}, 7},
        ParseCase{"TextKeepsAt76", "A" + std::string(100, 'x') + "B", {"A" + std::string(75, 'x'), "B"}, 76},
        ParseCase{"TwentyItemsFit", "ABCDEFGHIJKLMNOPQRST",
                  {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P",
                   "Q", "R", "S", "T"},
                  1}),
    testing::CaseName());

TEST(ItemStrings, PositionsCountFromTheOrigin) {
  ItemTable table = ParseItems("Yes No", 10);
  EXPECT_EQ(table.Item(1).position, 10);
  // Positions count the blanks too: N is the fifth character of the string, so 10 + 4 = 14.
  EXPECT_EQ(table.Item(2).position, 14);
  // The entry after the last item can be read and holds position 0.
  EXPECT_EQ(table.Item(3).position, 0);
}

TEST(ItemStrings, InvalidStringsRaiseErrors) {
  auto number = [](std::string_view items) {
    try {
      ParseItems(items, 1);
    } catch (const Error& e) {
      return e.number();
    }
    return 0;
  };
  EXPECT_EQ(number("ABCDEFGHIJKLMNOPQRSTU"), err::SubscriptOutOfRange);
  // The string must begin with a capital: a small letter or a blank in front, or no character at
  // all, is refused.
  EXPECT_EQ(number("abc"), err::IllegalFunctionCall);
  EXPECT_EQ(number(" A"), err::IllegalFunctionCall);
  EXPECT_EQ(number(""), err::IllegalFunctionCall);
}

const std::map<std::uint8_t, char> kLineLegend = {
    {0x07, '.'}, {0x17, 't'}, {0x1E, 'h'}, {0x6F, 'W'}};

TEST(LineMenu, ShowsTheStringWithHotKeysAndTheBarOnTheFirstItem) {
  Console console;
  ScriptedKeyboard keyboard;
  EXPECT_THROW(LineMenu(console, keyboard, BlueLine(20, 10, "Yes No Cancel")), InputEnded);
  EXPECT_EQ(Picture(console, 20, 20), std::string(9, ' ') + "Yes No Cancel" +
                                          std::string(58, ' ') + "\n");
  // The bar takes one cell beyond each end of the item: Yes is in columns 10 to 12, the bar in 9
  // to 13. The hot keys N and C follow in 14 and 17.
  EXPECT_EQ(Colours(console, kLineLegend, 20, 20),
            "........WWWWWhtthttttt" + std::string(58, '.') + "\n");
}

TEST(LineMenu, RightAndLeftWrapAndTheBarIsRemovedOnReturn) {
  Console console;
  ScriptedKeyboard keyboard{keys::Right, keys::Enter, keys::Left, keys::Enter, keys::Right,
                            keys::Right, keys::Right, keys::Enter, 'c', 'n', keys::Esc};
  // Six calls share the script, and the bar starts on item 1 in each: Right gives 2, Left wraps to
  // 3, three Rights wrap to 1, 'c' and 'n' choose 3 and 2 without Enter, and Esc gives 0.
  EXPECT_EQ(LineMenu(console, keyboard, BlueLine(20, 10, "Yes No Cancel")), 2);
  // Column 9, left of the string, has the menu's 0x17 after the bar has gone.
  EXPECT_EQ(Colours(console, kLineLegend, 20, 20),
            "........thttthtthttttt" + std::string(58, '.') + "\n");
  EXPECT_EQ(LineMenu(console, keyboard, BlueLine(20, 10, "Yes No Cancel")), 3);
  EXPECT_EQ(LineMenu(console, keyboard, BlueLine(20, 10, "Yes No Cancel")), 1);
  EXPECT_EQ(LineMenu(console, keyboard, BlueLine(20, 10, "Yes No Cancel")), 3);
  EXPECT_EQ(LineMenu(console, keyboard, BlueLine(20, 10, "Yes No Cancel")), 2);
  EXPECT_EQ(LineMenu(console, keyboard, BlueLine(20, 10, "Yes No Cancel")), 0);
}

TEST(LineMenu, BarOnAnItemInColumnOneStaysOnTheScreen) {
  Console console;
  ScriptedKeyboard keyboard{keys::Enter};
  EXPECT_EQ(LineMenu(console, keyboard, BlueLine(1, 1, "Go")), 1);
  EXPECT_EQ(Picture(console, 1, 1), "Go" + std::string(78, ' ') + "\n");
}

TEST(LineMenu, StringThatDoesNotFitEndsTheProgramWithItsMessage) {
  Console console;
  ScriptedKeyboard keyboard{keys::Enter};
  EXPECT_EQ(LineMenu(console, keyboard, BlueLine(5, 70, "Abcdefghij")), 1);  // ends in column 79
  try {
    LineMenu(console, keyboard, BlueLine(5, 70, "Abcdefghijk"));
    FAIL() << "the program should have ended";
  } catch (const MenuDoesNotFit& end) {
    EXPECT_EQ(end.Status(), 1);
  }
  // A picture row is 80 characters and a line feed, 81 in all, so row 10, column 20 is at 9 * 81 +
  // 19. Each replace swaps as many blanks as its message has characters, which keeps the later
  // offsets right. The rest must be blank, so the menu drawn in row 5 has to be gone.
  std::string expected(25 * 81, ' ');
  for (int row = 1; row <= 25; ++row) expected[row * 81 - 1] = '\n';
  expected.replace(9 * 81 + 19, 36, "Cannot create menu - String too long");
  expected.replace(10 * 81 + 19, 44, "Please shorten length of either Menu$ or Col");
  EXPECT_EQ(Picture(console), expected);
}

}  // namespace
}  // namespace tb
