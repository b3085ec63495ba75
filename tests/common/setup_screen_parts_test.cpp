// The coordinate editor, the save rule, the help screen wait and the run-time error report.
#include <gtest/gtest.h>

#include "common/coordinate_editor.h"
#include "common/help_screen.h"
#include "common/runtime_error_report.h"
#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "platform/terminal/console.h"
#include "tests/support/fakes.h"

namespace tb::common {
namespace {

using testing::ScriptedKeyboard;

struct EditCase {
  std::string typed;  // lines, each ended by Enter
  // How many characters of the entry count: with 2, typing 123 gives 12.
  std::size_t converted;
  int max;
  int value;
  // One bell for each entry refused before a valid one.
  int bells;
};

TEST(CoordinateEditor, ConvertsClampsAndBeeps) {
  // An entry is cut to its counted characters, converted, then brought into 0 to max: 12345 with 4
  // becomes 1234 and then 61, and -3 becomes 0. Being out of range rings no bell; an empty or
  // non-numeric entry does, and the editor asks again. In the last case the backspace rubs out the
  // 4, leaving 9.
  const EditCase cases[] = {
      {"100\r", 4, 61, 61, 0},       {"-3\r", 4, 25, 0, 0},       {"\r7\r", 4, 25, 7, 1},
      {"12345\r", 4, 61, 61, 0},     {"123\r", 2, 61, 12, 0},     {"7\r", 2, 25, 7, 0},
      {"ab\r 5\r", 4, 61, 5, 1},     {"1x\rq\r3\r", 2, 61, 3, 2}, {"4\b9\r", 4, 61, 9, 0},
  };
  for (const EditCase& c : cases) {
    Console console;
    ScriptedKeyboard keyboard;
    keyboard.Type(c.typed);
    EXPECT_EQ(EditCoordinate(console, keyboard, kColFieldRow, c.max, c.converted), c.value)
        << c.typed;
    EXPECT_EQ(console.BellCount(), c.bells) << c.typed;
    // An empty queue shows that the editor read through the final Enter and did not return early.
    EXPECT_TRUE(keyboard.Empty()) << c.typed;
    EXPECT_FALSE(console.CursorVisible()) << c.typed;
  }
}

TEST(CoordinateEditor, FieldClearedBeforeEachEntry) {
  Console console;
  console.WriteAt(kRowFieldRow, kFieldCol, "99 old text");
  ScriptedKeyboard keyboard;
  // The refused xyz and the old text must both be gone when the 4 is typed.
  keyboard.Type("xyz\r4\r");
  EXPECT_EQ(EditCoordinate(console, keyboard, kRowFieldRow, kMaxRow, 4), 4);
  // 41 blanks, the digit in column 42 and 38 blanks fill the 80 columns.
  EXPECT_EQ(console.RowText(kRowFieldRow), std::string(41, ' ') + "4" + std::string(38, ' '));
}

TEST(CoordinateEditor, SetupKeysSkipAllButExtendedCAndR) {
  Console console;
  // The x, 1 and Enter are skipped, letters come back in upper case, and the arrow comes back
  // unchanged. The three reads below share this one queue, so their order matters.
  ScriptedKeyboard keyboard{'x', '1', '\r', 'c', keys::Up, 'R'};
  EXPECT_EQ(ReadSetupKey(console, keyboard), 'C');
  EXPECT_EQ(ReadSetupKey(console, keyboard), keys::Up);
  EXPECT_EQ(ReadSetupKey(console, keyboard), 'R');
}

// A clock that notes what the save message field shows when the pause begins.
struct WatchingClock : testing::FakeClock {
  // Must be set before SaveSetup runs, because Pause reads the screen through it.
  Console* console = nullptr;
  std::string seen;
  void Pause(int ms, KeyWait* k) override {
    // The text has to be taken during the pause, since SaveSetup clears the screen afterwards.
    // Offset 29 with length 20 covers columns 30 to 49.
    seen = console->RowText(23).substr(29, 20);
    FakeClock::Pause(ms, k);
  }
};

TEST(SaveRule, DefaultsFirstThenChangedElseNoChanges) {
  // Being at the defaults outranks the changed flag: the file is deleted, or stays absent, and
  // SAVING SETUP shows either way. Otherwise a change writes the new values, and no change leaves
  // the file as it was, present or not.
  const struct {
    bool atDefaults, changed, fileBefore;
    std::string shown;
    // No value means the file must not exist after the save.
    std::optional<std::string> fileAfter;
  } cases[] = {
      {true, false, true, "   SAVING SETUP     ", std::nullopt},
      {true, true, false, "   SAVING SETUP     ", std::nullopt},
      {false, true, true, "   SAVING SETUP     ", "5\r\n7\r\n"},
      {false, false, true, "    NO CHANGES      ", "old"},
      {false, false, false, "    NO CHANGES      ", std::nullopt},
  };
  for (const auto& c : cases) {
    testing::StationDir station;
    if (c.fileBefore) station.Write("PICKPRT.VAL", "old");
    Console console;
    WatchingClock clock;
    clock.console = &console;
    console.WriteAt(10, 10, "screen");
    SaveSetup(console, clock, station.Drives(), "PICKPRT.VAL", c.atDefaults, c.changed,
              {"5", "7"});
    EXPECT_EQ(clock.seen, c.shown);
    ASSERT_EQ(clock.pauses.size(), 1u);
    EXPECT_EQ(clock.pauses[0].ms, 500);
    // A key press must not cut the message short.
    EXPECT_FALSE(clock.pauses[0].interruptible);
    EXPECT_EQ(console.RowText(10), std::string(80, ' ')) << "screen cleared afterwards";
    EXPECT_EQ(station.Has("PICKPRT.VAL"), c.fileAfter.has_value()) << c.shown;
    if (c.fileAfter) {
      EXPECT_EQ(station.Read("PICKPRT.VAL"), *c.fileAfter);
    }
  }
}

TEST(HelpScreen, WaitsForEscThenClears) {
  Console console;
  console.WriteAt(1, 1, "before");
  // Notes what row 22 shows as each key is handed out.
  struct Watching : ScriptedKeyboard {
    Console* console = nullptr;
    std::vector<std::string> seen;
    Key Wait() override {
      // RowText counts from 0 and screen columns from 1, so offset 34 is column 35, where the
      // prompt is placed.
      seen.push_back(console->RowText(22).substr(34, 11));
      return ScriptedKeyboard::Wait();
    }
  } keyboard;
  keyboard.console = &console;
  for (const Key k : std::initializer_list<Key>{'a', '\r', keys::F1, '\x1B', 'x'}) {
    keyboard.Add(k);
  }
  std::vector<ScreenText> texts{{5, 31, "X PROGRAM"}, {22, 35, "Press <Esc>"}};
  ShowHelpScreen(console, keyboard, texts);
  // Four waits for five keys: three other keys and then Esc. The prompt must still be showing at
  // each wait.
  EXPECT_EQ(keyboard.seen, std::vector<std::string>(4, "Press <Esc>"));
  EXPECT_EQ(keyboard.Left(), 1u) << "keys after Esc stay unread";
  EXPECT_EQ(console.RowText(22), std::string(80, ' '));

  // With the keys used up, the help screen must still return and clear instead of waiting for
  // good.
  ScriptedKeyboard ended;  // no Esc will ever come
  ShowHelpScreen(console, ended, texts);
  EXPECT_EQ(console.RowText(22), std::string(80, ' '));
}

TEST(RuntimeErrorReport, NumberOnScreenAndAsExitStatus) {
  Console console;
  // The report prints at the cursor, so this decides the row checked at the end.
  console.Locate(4, 1);
  try {
    WithRuntimeErrorReport(console, [] { throw Error(err::InvalidNumericFormat, "LISTBLD.VAL"); });
    // Reached only if the wrapper returns normally; it has to turn the Error into a ProgramEnd
    // that carries the same number.
    FAIL() << "no program end";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.Status(), 106);
  }
  EXPECT_EQ(console.RowText(4).substr(0, 31), "Runtime error 106 at 0000:0000.");
}

}  // namespace
}  // namespace tb::common
