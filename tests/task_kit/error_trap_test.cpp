/*
 * Checks what happens when a task started from the main menu throws: under the general trap the
 * error window opens with the alarm, and without it the error leaves StartTbutil. The tests put
 * failing entries in a task table, script the keys that pick them and answer the window, then look
 * at the console, the speaker and the exception that ended the run. InputEnded means the program
 * was still waiting for a key, ProgramEnd that it was told to quit. ErrorLines is also tested
 * directly for its wording.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "shell/main_menu.h"
#include "task_kit/error_window.h"
#include "tests/support/fake_app.h"
#include "tests/support/main_menu_screens.h"
#include "tests/support/test_keys.h"

namespace tb {
namespace {

using namespace testing;

// Entry 1 fails with `number` under the trap given; entry 2 records the trap it finds.
struct FailingTasks {
  int number = err::FileNotFound;
  ErrorTrap trap = ErrorTrap::General;
  std::vector<ErrorTrap> trapsSeen;
  // The entries capture this object and read its fields when they run, not when the table is made.
  // It must therefore outlive the run, and a number or trap has to be set before the task is
  // picked.
  TaskTable Table() {
    TaskTable table;
    table[0] = [this](App& app) {
      // Set before the throw, because the trap in force at that moment decides between the window
      // and the end of the program.
      app.trap = trap;
      throw Error(number, "test");
    };
    table[1] = [this](App& app) {
      trapsSeen.push_back(app.trap);
      // A different error from entry 1's default, so the window or exit status shows which of the
      // two failed last.
      throw Error(err::DiskFull, "test");
    };
    return table;
  }
};

// One error number with the screen rows it changes: 11 and 13, each as characters and as colour
// letters. The rest of the window is the same for all cases.
struct ErrorCase {
  int number;
  std::string row11, row13, colours11, colours13;
};

class ErrorWindowScreens : public ::testing::TestWithParam<ErrorCase> {};

// The window waits for a key when the scripted keys run out.
TEST_P(ErrorWindowScreens, ShowTheTwoLinesOfTheError) {
  const ErrorCase& c = GetParam();
  FakeStation station;
  station.keyboard.Add('m');
  FailingTasks tasks;
  tasks.number = c.number;
  // The only key opens the failing task, so the run stops while the window waits, and its picture
  // is still on the console.
  EXPECT_THROW(StartTbutil(station.app, tasks.Table()), InputEnded);

  auto withRows = [](const std::string& screen, const std::string& r11, const std::string& r13) {
    return WithRow(WithRow(screen, 11, r11), 13, r13);
  };
  EXPECT_EQ(Picture(station.console), withRows(testing::kErrorWindowPicture, c.row11, c.row13));
  EXPECT_EQ(Colours(station.console, kScreenLegend),
            withRows(testing::kErrorWindowColours, c.colours11, c.colours13));
  EXPECT_EQ(station.speaker.plays, 1) << "the alarm comes first";
  EXPECT_EQ(station.speaker.tones.size(), 24u);
}

// Four numbers have wording of their own and 61 stands for the general form. Text is centred on
// column 40: the 24 characters of "Error # 61 has occurred!" start at 40 - 12 = 28, where the W
// cells of its colour row begin. The function at the end names each test after its number, so no
// two cases may share one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorWindowScreens,
    ::testing::Values(
    ErrorCase{27,
              "║║       ║     The printer's out of paper!  Load it, then press      ║        ║║",
              "║║       ║     ENTER to return to the Main Menu or ESC to Quit.      ║        ║║",
              "fbbbbbbbskkkkkkWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWkkkkkkkbbbbbbbbbf",
              "fbbbbbbbskkkkkkWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWkkkkkkkbbbbbbbbbf",
    },
    ErrorCase{53,
              "║║       ║     The file or files can't be found!!  Please press      ║        ║║",
              "║║       ║     ENTER to return to the Main Menu or ESC to Quit.      ║        ║║",
              "fbbbbbbbskkkkkkWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWkkkkkkkbbbbbbbbbf",
              "fbbbbbbbskkkkkkWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWkkkkkkkbbbbbbbbbf",
    },
    ErrorCase{68,
              "║║       ║     The printer is not responding!  Check it & press      ║        ║║",
              "║║       ║     ENTER to return to the Main Menu or ESC to Quit.      ║        ║║",
              "fbbbbbbbskkkkkkWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWkkkkkkkbbbbbbbbbf",
              "fbbbbbbbskkkkkkWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWkkkkkkkbbbbbbbbbf",
    },
    ErrorCase{71,
              "║║       ║     The disk is faulty or missing!  Check it & press      ║        ║║",
              "║║       ║     ENTER to return to the Main Menu or ESC to Quit.      ║        ║║",
              "fbbbbbbbskkkkkkWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWkkkkkkkbbbbbbbbbf",
              "fbbbbbbbskkkkkkWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWkkkkkkkbbbbbbbbbf",
    },
    ErrorCase{61,
              "║║       ║                 Error # 61 has occurred!                  ║        ║║",
              "║║       ║             Inform Engineering. Press ESCape.             ║        ║║",
              "fbbbbbbbskkkkkkkkkkkkkkkkkkWWWWWWWWWWWWWWWWWWWWWWWWkkkkkkkkkkkkkkkkkkkbbbbbbbbbf",
              "fbbbbbbbskkkkkkkkkkkkkkWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWkkkkkkkkkkkkkkbbbbbbbbbf",
    }
    ),
    [](const auto& entry) { return "Error" + std::to_string(entry.param.number); });

TEST(ErrorTrap, OtherKeysDoNothingEnterResumesAndTheTrapStaysInstalled) {
  FakeStation station;
  FailingTasks tasks;
  station.keyboard.Add('m');
  // The explicit list type turns plain characters and named key constants alike into Key.
  for (const Key k : std::initializer_list<Key>{'x', ' ', keys::Up, 'q'}) {
    station.keyboard.Add(k);
  }
  station.keyboard.Add(keys::Enter);
  station.keyboard.Add('a');  // entry 2 fails too, under the trap entry 1 left
  // Answers the second window. Enter went back to the menu from the first one; Esc ends the
  // program.
  station.keyboard.Add(keys::Esc);
  try {
    StartTbutil(station.app, tasks.Table());
    FAIL();
  } catch (const ProgramEnd& end) {
    // The status is the number of the error on show when Esc was pressed, the second one, and not
    // that of the first.
    EXPECT_EQ(end.Status(), err::DiskFull);
  }
  // One element proves two things: entry 2 ran exactly once, and the trap was still General after
  // Enter had resumed the menu.
  EXPECT_EQ(tasks.trapsSeen, std::vector<ErrorTrap>{ErrorTrap::General});
  // An empty queue shows that the four keys without effect were read and dropped, not left waiting
  // for the menu.
  EXPECT_TRUE(station.keyboard.Empty());
  // Esc ends without clearing: the second error's window is still there.
  EXPECT_EQ(testing::TextAt(station.console, 11, 28, 24), "Error # 61 has occurred!");
}

TEST(ErrorTrap, WithoutTheGeneralTrapAnErrorEndsTheProgram) {
  // MissingFile is tried with a file-not-found error, the default number, and even then the error
  // passes through.
  for (ErrorTrap trap : {ErrorTrap::None, ErrorTrap::MissingFile}) {
    FakeStation station;
    station.keyboard.Add('m');
    FailingTasks tasks;
    tasks.trap = trap;
    try {
      StartTbutil(station.app, tasks.Table());
      FAIL();
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), err::FileNotFound);
    }
    // No alarm sounds, since the error never gets as far as the window.
    EXPECT_EQ(station.speaker.plays, 0);
  }
}

TEST(ErrorTrap, GenericLineCarriesTheNumber) {
  EXPECT_EQ(ErrorLines(5).first, "Error # 5 has occurred!");
  EXPECT_EQ(ErrorLines(106).first, "Error # 106 has occurred!");
}

// A program of a script that failed and a serial line that cannot be opened say what they
// are; the PC's numbers keep their own lines.
TEST(ErrorTrap, AFailedProgramAndASerialLineHaveLinesOfTheirOwn) {
  using Lines = std::pair<std::string, std::string>;
  EXPECT_EQ(ErrorLines(ProgramFailed("MAKEDAY", 5)),
            Lines("MAKEDAY failed: it ended with exit status 5!", "Inform Engineering. Press ESCape."));
  EXPECT_EQ(ErrorLines(SerialLineUnavailable("COM1", "/dev/ttyUSB0", "No such file")),
            Lines("COM1 (TB_COM1 /dev/ttyUSB0) won't open!  Check it & press",
                  "ENTER to return to the Main Menu or ESC to Quit."));
  // A plain error 5 keeps the general line although a program that ended with status 5 has its own
  // above; likewise a plain 68 keeps the printer's line beside the serial one.
  EXPECT_EQ(ErrorLines(Error(5)).first, "Error # 5 has occurred!");
  EXPECT_EQ(ErrorLines(Error(68)).first, "The printer is not responding!  Check it & press");
  // Names too long for the window keep their ends.
  const std::string device = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10KZ3RF-if00-port0";
  const std::string serial = ErrorLines(SerialLineUnavailable("COM1", device, "busy")).first;
  // The frame leaves 59 cells inside, and 57 characters fit with one blank at each side: 40 - 28 -
  // 11 = 1 cell before the text.
  EXPECT_EQ(serial.size(), 57u);
  EXPECT_TRUE(serial.starts_with("COM1 (TB_COM1 ...")) << serial;
  // The device name gives up its beginning, marked by the dots, because its end tells which port
  // is meant; the fixed wording around it stays whole.
  EXPECT_TRUE(serial.ends_with("port0) won't open!  Check it & press")) << serial;
  const std::string program = ErrorLines(ProgramFailed(std::string(80, 'P'), 130)).first;
  EXPECT_EQ(program.size(), 57u);
  // The 80-letter program name is shortened too, and the exit status survives in full.
  EXPECT_TRUE(program.ends_with("PP failed: it ended with exit status 130!")) << program;
}

// A failure of the daily job shows as the failure it carries, under any trap.
TEST(ErrorTrap, AJobFailureShowsTheFailureItCarries) {
  FakeStation station;
  station.keyboard.Add('m');
  station.keyboard.Add(keys::Esc);
  TaskTable table;
  // Unlike the entries of FailingTasks, this one sets no trap, so the window has to open without
  // the task asking for it.
  table[0] = [](App&) {
    try {
      throw ProgramFailed("LISTBLD", 61);
    } catch (const Error& e) {
      // current_exception has to be called inside the handler, where it holds the object thrown
      // with its full type. Copying `e` instead would keep only the Error part of it.
      throw JobFailure(e, std::current_exception());
    }
  };
  try {
    StartTbutil(station.app, table);
    FAIL();
  } catch (const ProgramEnd& end) {
    // The status is the failed program's own exit status, carried out through the JobFailure.
    EXPECT_EQ(end.Status(), 61);
  }
  // In the error window's own frame and colours, each line centred as CenterText puts it.
  auto row = [](const std::string& text) {
    // Column 40 less half the length is the screen column, and 11 is the column where `cells`
    // begins. The 45 characters of the first line give 40 - 22 - 11 = 7, which is screen column
    // 18.
    const std::size_t at = static_cast<std::size_t>(40 - static_cast<int>(text.size()) / 2 - 11);
    std::string cells(59, ' '), colours(59, 'k');
    cells.replace(at, text.size(), text);
    colours.replace(at, text.size(), text.size(), 'W');
    // Ten cells of frame and background, 59 inside and eleven more make the 80 of a row, in the
    // characters and in the colours.
    return std::pair{"║║       ║" + cells + "║        ║║", "fbbbbbbbsk" + colours + "kbbbbbbbbbf"};
  };
  const auto [text11, colours11] = row("LISTBLD failed: it ended with exit status 61!");
  const auto [text13, colours13] = row("Inform Engineering. Press ESCape.");
  EXPECT_EQ(Picture(station.console),
            WithRow(WithRow(testing::kErrorWindowPicture, 11, text11), 13, text13));
  EXPECT_EQ(Colours(station.console, kScreenLegend),
            WithRow(WithRow(testing::kErrorWindowColours, 11, colours11), 13, colours13));
  EXPECT_EQ(station.speaker.plays, 1) << "the alarm comes first";
}

}  // namespace
}  // namespace tb
