#include "platform/terminal/keyboard.h"

#include <gtest/gtest.h>

#include "tests/support/test_keys.h"

namespace tb {
namespace {

TEST(Key, UpperChangesOnlyLowerCaseLetters) {
  EXPECT_EQ(Key('q').Upper(), 'Q');
  EXPECT_EQ(Key('Q').Upper(), 'Q');
  EXPECT_EQ(Key('1').Upper(), '1');
  EXPECT_EQ(Key('\x82').Upper(), '\x82');  // code page 437's accented letters stay
  // An extended key whose scan code is a lower-case letter's byte (Alt+F9 is 0, 112 'p').
  EXPECT_EQ(Key::Extended('p').Upper(), Key::Extended('p'));
  EXPECT_NE(Key::Extended('p'), Key('p'));
}

TEST(Key, AltAndFunctionKeysOutsideTheKeyboardAreNone) {
  EXPECT_EQ(keys::Alt('-'), std::nullopt);
  EXPECT_EQ(keys::F(0), std::nullopt);
  EXPECT_EQ(keys::F(13), std::nullopt);
}

}  // namespace
}  // namespace tb
