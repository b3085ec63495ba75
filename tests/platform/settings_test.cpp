// Numeric settings: a decimal number in range, or refused with a line naming it and its value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/settings.h"

namespace tb {
namespace {

// Every row changes the variable within the same process, so both settings calls have to look at
// the environment afresh; a value remembered from an earlier row would fail a later one.
TEST(Settings, Lpt1StatusIsADecimalNumberFrom0To255) {
  const struct {
    const char* value;  // nullptr: not set
    // Unset and empty both give 223. Leading zeros neither switch to octal nor count towards a
    // length limit: "0223" is 223, not the 147 it would be in octal.
    std::optional<int> status;  // nothing: refused
  } cases[] = {
      {nullptr, 223}, {"", 223},       {"0", 0},          {"255", 255},
      {"95", 95},     {"087", 87},     {"0223", 223},     {"0000000000000000000000087", 87},
      {"256", {}},    {"300", {}},     {"0x10", {}},      {"-1", {}},
      {"+5", {}},     {" 12", {}},     {"12 ", {}},       {"1e2", {}},
      {"ready", {}},  {"99999999999999999999", {}},
  };
  for (const auto& c : cases) {
    const std::string shown = c.value ? c.value : "(not set)";
    if (c.value) {
      ::setenv("TB_LPT1_STATUS", c.value, 1);
    } else {
      ::unsetenv("TB_LPT1_STATUS");
    }
    const std::optional<std::string> problem = settings::NumericSettingProblem();
    if (c.status) {
      EXPECT_EQ(problem, std::nullopt) << shown;
      EXPECT_EQ(settings::Lpt1Status(), *c.status) << shown;
    } else {
      // The value can be compared as it stands because the refused rows are short and hold no
      // character that the message would escape. The unset row has a status, so it does not get
      // here.
      EXPECT_EQ(problem, "TB_LPT1_STATUS=\"" + shown + "\" is not a decimal number from 0 to 255")
          << shown;
      EXPECT_THROW(settings::Lpt1Status(), std::runtime_error) << shown;
    }
  }
  ::unsetenv("TB_LPT1_STATUS");
}

TEST(Settings, ARefusedValueIsShownOnOneLine) {
  ::setenv("TB_LPT1_STATUS", ("1\n\x1b[2J\"" + std::string(60, '9')).c_str(), 1);
  // The cut counts characters of the value before escaping. The digit 1, the newline, the ESC,
  // "[2J" and the quote make 7, and 33 of the 60 nines bring it to 40, after which "..." stands
  // for the rest.
  EXPECT_EQ(settings::NumericSettingProblem(),
            "TB_LPT1_STATUS=\"1\\x0A\\x1B[2J\\x22" + std::string(33, '9') +
                "...\" is not a decimal number from 0 to 255");
  ::unsetenv("TB_LPT1_STATUS");
}

TEST(Settings, ColoursAreThePcsOrTheTerminalsOwn) {
  const struct {
    const char* value;
    bool holds;
  } cases[] = {{"pc", true}, {"terminal", true}, {"", true}, {"vga", false}, {"PC", false}};
  for (const auto& c : cases) {
    ::setenv("TB_COLOURS", c.value, 1);
    // An empty value is accepted like an unset one, and case matters: "pc" holds while "PC" is
    // refused.
    if (c.holds) {
      EXPECT_EQ(settings::SettingProblem(), std::nullopt) << c.value;
    } else {
      EXPECT_EQ(settings::SettingProblem(),
                "TB_COLOURS=\"" + std::string(c.value) + "\" is neither \"pc\" nor \"terminal\"");
    }
  }
  ::unsetenv("TB_COLOURS");
  EXPECT_EQ(settings::Colours(), "pc");
}

}  // namespace
}  // namespace tb
