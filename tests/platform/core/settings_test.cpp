// Settings: numeric ones a decimal number in range, or refused with a line naming it and its
// value; paths in the station directory.
#include "platform/core/settings.h"

#include <gtest/gtest.h>

#include <map>

#include <optional>
#include <stdexcept>
#include <string>

#include "tests/support/fakes.h"

namespace tb {
namespace {

using testing::Variables;

// Feeds made-up environment variables to the settings reader and checks the values, the defaults
// and the wording of refusals. A refused value shows up in two ways that have to agree: the
// problem functions return a line of text, and Read throws. The reader gets the environment as an
// argument, so no test has to touch the real one. An empty value counts as not set for the printer
// status and the colours, but not for TB_SCREEN_OWNED.
TEST(Settings, Lpt1StatusIsADecimalNumberFrom0To255) {
  const struct {
    const char* value;  // nullptr: not set
    std::optional<int> status;  // nothing: refused
  } cases[] = {
      {nullptr, 223}, {"", 223},       {"0", 0},          {"255", 255},
      {"95", 95},     {"087", 87},     {"0223", 223},     {"0000000000000000000000087", 87},
      {"256", {}},    {"300", {}},     {"0x10", {}},      {"-1", {}},
      {"+5", {}},     {" 12", {}},     {"12 ", {}},       {"1e2", {}},
      {"ready", {}},  {"99999999999999999999", {}},
  };
  for (const auto& c : cases) {
    // A null pointer cannot be made into a string, so the unset case gets a label of its own for
    // failure messages.
    const std::string shown = c.value ? c.value : "(not set)";
    const settings::Environment environment =
        c.value ? Variables({{"TB_LPT1_STATUS", c.value}}) : Variables({});
    const std::optional<std::string> problem = settings::NumericSettingProblem(environment);
    if (c.status) {
      EXPECT_EQ(problem, std::nullopt) << shown;
      EXPECT_EQ(settings::Read(environment, ".").lpt1Status, *c.status) << shown;
    } else {
      EXPECT_EQ(problem, "TB_LPT1_STATUS=\"" + shown + "\" is not a decimal number from 0 to 255")
          << shown;
      EXPECT_THROW(settings::Read(environment, "."), std::runtime_error) << shown;
    }
  }
}

// Control characters and the quote are shown as hexadecimal escapes, so the value can neither
// break the line, send a command to the terminal nor seem to end early. The cut comes after 40
// characters of the value, not of the shown text: 7 before the nines and then 33 of the 60 nines.
TEST(Settings, ARefusedValueIsShownOnOneLine) {
  const settings::Environment environment =
      Variables({{"TB_LPT1_STATUS", "1\n\x1b[2J\"" + std::string(60, '9')}});
  EXPECT_EQ(settings::NumericSettingProblem(environment),
            "TB_LPT1_STATUS=\"1\\x0A\\x1B[2J\\x22" + std::string(33, '9') +
                "...\" is not a decimal number from 0 to 255");
}

TEST(Settings, ColoursAreThePcsOrTheTerminalsOwn) {
  const struct {
    const char* value;
    bool holds;
  } cases[] = {{"pc", true}, {"terminal", true}, {"", true}, {"vga", false}, {"PC", false}};
  // The words must match exactly, case included, so "PC" is refused although "pc" holds.
  for (const auto& c : cases) {
    const settings::Environment environment = Variables({{"TB_COLOURS", c.value}});
    if (c.holds) {
      EXPECT_EQ(settings::SettingProblem(environment), std::nullopt) << c.value;
    } else {
      EXPECT_EQ(settings::SettingProblem(environment),
                "TB_COLOURS=\"" + std::string(c.value) + "\" is neither \"pc\" nor \"terminal\"");
      EXPECT_THROW(settings::Read(environment, "."), std::runtime_error) << c.value;
    }
  }
  // With nothing set, the value is the same as for an explicit "pc".
  EXPECT_EQ(settings::Read(Variables({}), ".").terminal.colours, "pc");
}

// What the environment says of the terminal and of where programs are found is read with the
// settings, so that no code below a program's main reads the environment.
TEST(Settings, TheTerminalAndTheProgramSearchPathAreReadWithThem) {
  // Unset variables are not an error here: the texts are empty and the flag is false.
  const Settings unset = settings::Read(Variables({}), ".");
  EXPECT_EQ(unset.terminal.type, "");
  EXPECT_EQ(unset.terminal.colorterm, "");
  EXPECT_FALSE(unset.terminal.screenOwned);
  EXPECT_EQ(unset.programPath, "");
  const Settings given = settings::Read(Variables({{"TERM", "xterm-256color"},
                                                   {"COLORTERM", "truecolor"},
                                                   {"TB_SCREEN_OWNED", ""},
                                                   {"PATH", "/opt/tb/bin:/usr/bin"}}),
                                        ".");
  EXPECT_EQ(given.terminal.type, "xterm-256color");
  EXPECT_EQ(given.terminal.colorterm, "truecolor");
  // Only the presence of this variable counts, unlike the settings where an empty value means the
  // default.
  EXPECT_TRUE(given.terminal.screenOwned) << "set at all, even empty";
  EXPECT_EQ(given.programPath, "/opt/tb/bin:/usr/bin");
}

// XTERM_VERSION says a real xterm runs the program, but only under a TERM of its family: a
// screen or tmux inside an xterm inherits the variable.
TEST(Settings, ARealXtermIsKnownByItsVersionUnderAnXtermTerm) {
  struct Case {
    std::map<std::string, std::string> variables;
    bool xterm;
  };
  const Case cases[] = {
      {{{"TERM", "xterm"}, {"XTERM_VERSION", "XTerm(379)"}}, true},
      {{{"TERM", "xterm-256color"}, {"XTERM_VERSION", "XTerm(379)"}}, true},
      {{{"TERM", "xterm"}}, false},
      {{{"TERM", "screen"}, {"XTERM_VERSION", "XTerm(379)"}}, false},
      {{{"TERM", "tmux-256color"}, {"XTERM_VERSION", "XTerm(379)"}}, false},
  };
  for (const Case& c : cases) {
    // The map is sorted by name and TERM comes before XTERM_VERSION, so the first entry labels the
    // case with its terminal type.
    EXPECT_EQ(settings::Read(Variables(c.variables), ".").terminal.xterm, c.xterm)
        << c.variables.begin()->second;
  }
}

// Defaults and relative paths lie in the station directory; in "." (a program's own current
// directory) they are used as written, as the station log and the printer name them.
TEST(Settings, PathsLieInTheStationDirectory) {
  const Settings defaults = settings::Read(Variables({}), "/st");
  // Already an absolute path, so the station directory is not put in front of it.
  EXPECT_EQ(defaults.com1, "/dev/ttyS0");
  EXPECT_EQ(defaults.lpt1, "/st/LPT1.PRN");
  EXPECT_EQ(defaults.passwordFile, "/st/TBUTIL.PWD");
  EXPECT_EQ(defaults.archive, "/st/ASRUN");
  EXPECT_EQ(defaults.log, "/st/TBUTIL.LOG");
  // In "." the bare name comes back, without a leading "./".
  EXPECT_EQ(settings::Read(Variables({}), ".").lpt1, "LPT1.PRN");
  EXPECT_EQ(settings::Read(Variables({}), ".").log, "TBUTIL.LOG");

  // Only what names a file is moved into the station directory. After "pdf:" the rest is treated
  // as a path, so "pdf:pdf" becomes "pdf:/st/pdf"; a "cups:" name and a command after "|" stay as
  // written.
  const struct {
    const char* lpt1;
    const char* inStation;
  } printers[] = {
      {"out.prn", "/st/out.prn"},       {"/dev/usb/lp0", "/dev/usb/lp0"},
      {"pdf:pdf", "pdf:/st/pdf"},       {"pdf:/var/pdf", "pdf:/var/pdf"},
      {"cups:pull", "cups:pull"},       {"|lp -o raw", "|lp -o raw"},
  };
  for (const auto& p : printers) {
    EXPECT_EQ(settings::Read(Variables({{"TB_LPT1", p.lpt1}}), "/st").lpt1, p.inStation);
  }
  // The same rule for other settings: relative values go below /st, directories in them included,
  // and absolute ones are kept.
  const Settings given = settings::Read(
      Variables({{"TB_COM1", "com1"}, {"TB_LOG", "/var/log/tb.log"}, {"TB_ARCHIVE", "old/asrun"}}),
      "/st");
  EXPECT_EQ(given.com1, "/st/com1");
  EXPECT_EQ(given.log, "/var/log/tb.log");
  EXPECT_EQ(given.archive, "/st/old/asrun");
}

// Both ends of the range are allowed, and 0 is a real value that does not fall back to the default
// of 30. A unit after the number, as in "5s", is refused.
TEST(Settings, RecordsWaitIsSecondsFrom0To3600) {
  EXPECT_EQ(settings::Read(testing::Variables({}), ".").recordsWait, 30u);
  EXPECT_EQ(settings::Read(testing::Variables({{"TB_RECORDS_WAIT", "0"}}), ".").recordsWait, 0u);
  EXPECT_EQ(settings::Read(testing::Variables({{"TB_RECORDS_WAIT", "3600"}}), ".").recordsWait, 3600u);
  for (const char* value : {"3601", "-1", "5s"}) {
    EXPECT_EQ(settings::NumericSettingProblem(testing::Variables({{"TB_RECORDS_WAIT", value}})),
              "TB_RECORDS_WAIT=\"" + std::string(value) + "\" is not a decimal number from 0 to 3600");
  }
}

}  // namespace
}  // namespace tb
