// The printer wait before printing, driven by a status that changes between reads.
#include "tests/pickprt/pickprt_fixture.h"

#include "platform/printer/not_ready.h"

namespace tb::testing {
namespace {

// Drives whole PICKPRT runs against a fake printer whose status is either fixed or taken from a
// queue, one entry for each read. While the status is not ready, the run shows a prompt on row 25,
// rings the bell and reads keys; CR tests the printer again, Esc gives up. WatchingKeyboard keeps
// the screen as it stood at each key read, so the tests can look at prompts that are gone by the
// end. The wait comes before the search for play lists, and several tests depend on that order.
constexpr std::uint8_t kBusy = 95;         // printer service: 10h
constexpr std::uint8_t kBusyError = 87;    // 10h as well, with the error bit
constexpr std::uint8_t kPaperOut = 255;    // B0h
const std::string kPrompt = " Printer problem!  Press <CR> when ready or <Esc> to abort.";
const std::string kSkipped = " Pull list print program skipped at your request.";
const std::string kOneListPage =
    Page("KVMZ TapeBank Pull List A-MON.  From Start to End.  1 Carts.", {" 1000"}, {" 1000"},
         false);

// The text must not be longer than 80 characters: the subtraction is unsigned and would wrap to a
// huge count.
std::string Padded(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

using PrinterWaitTest = PickprtTest;

// Index 24 is screen row 25; the result has one entry for each key read.
std::vector<std::string> Row25s(const WatchingKeyboard& keys) {
  std::vector<std::string> rows;
  for (const auto& screen : keys.screens) rows.push_back(screen[24]);
  return rows;
}

TEST_F(PrinterWaitTest, PromptsWithTheBellUntilCrFindsThePrinterReady) {
  station.Write("A-MON.LST", Cart("1000"));
  printer.statusQueue = {kBusy, kPaperOut, kBusyError, kPrinterReady};
  WatchingKeyboard keys(console, {'x', '\r', ' ', '\r', '\r'});
  RunWith(keys);
  // Three prompts, each waiting for CR; stray keys in between change nothing.
  EXPECT_EQ(Row25s(keys), std::vector<std::string>(5, Padded(kPrompt)));
  // One bell for each of the three failed reads, not for each of the five keys.
  EXPECT_EQ(console.BellCount(), 3);
  EXPECT_EQ(Row(25), std::string(80, ' '));
  EXPECT_EQ(printer.output, kOneListPage);
}

TEST_F(PrinterWaitTest, EachFailedTestIsNoted) {
  station.Write("A-MON.LST", Cart("1000"));
  printer.statusQueue = {kBusy, kPaperOut, kPrinterReady};
  std::vector<int> noted;
  SetNotReadyListener([&](std::uint8_t status, const std::string&) { noted.push_back(status); });
  WatchingKeyboard keys(console, {'\r', '\r'});
  RunWith(keys);
  // The listener holds a reference to the local vector, so it must be taken out before this test
  // returns.
  SetNotReadyListener(nullptr);
  EXPECT_EQ(noted, (std::vector<int>{kBusy, kPaperOut}));
}

TEST_F(PrinterWaitTest, AReadyPrinterIsNotPromptedFor) {
  station.Write("A-MON.LST", Cart("1000"));
  WatchingKeyboard keys(console);
  RunWith(keys);
  EXPECT_TRUE(keys.screens.empty());
  EXPECT_EQ(console.BellCount(), 0);
  EXPECT_EQ(printer.output, kOneListPage);
}

TEST_F(PrinterWaitTest, EscOrTheEndOfInputSkipsPrinting) {
  station.Write("A-MON.LST", Cart("1000"));
  for (bool withEsc : {true, false}) {
    // Both passes share the fixture's console, so the first pass's message must not be left for
    // the second to find.
    console.Clear();
    printer.status = kBusy;
    WatchingKeyboard keys(console);
    if (withEsc) keys.Add('\x1b');
    RunWith(keys);
    EXPECT_EQ(Row(25), Padded(kSkipped)) << withEsc;
    EXPECT_EQ(printer.output, "") << withEsc;
  }
}

TEST_F(PrinterWaitTest, TheSkipMessageIsFollowedByTheClosingBlanksUnlessTheyWouldCoverIt) {
  station.Write("A-MON.LST", Cart("1000"));
  const std::string before(80, '#');  // what the terminal showed before the run
  // The blanks are 20 characters wide and the message ends in column 49. From column 50 they fit
  // beside it; from column 70 of row 24, 11 fall on that row and 9 run on into row 25.
  struct Case {
    const char* setupFile;  // nullptr: none, the line at (1, 1)
    int blankedRow;         // 0: no blanks written
    int blankedCol;
  } cases[] = {
      {nullptr, 1, 1},
      {"1\r\n24\r\n", 24, 1},
      {"50\r\n25\r\n", 25, 50},  // right of the message's last character
      {"10\r\n25\r\n", 0, 0},    // over the message: left out
      {"70\r\n24\r\n", 0, 0},    // running on into row 25 and over the message
  };
  for (const Case& c : cases) {
    if (station.Has("PICKPRT.VAL")) std::filesystem::remove(station.Path() / "PICKPRT.VAL");
    if (c.setupFile) station.Write("PICKPRT.VAL", c.setupFile);
    Console screen;
    for (int row = 1; row <= kRows; ++row) screen.WriteAt(row, 1, before);
    printer.status = kBusy;
    ScriptedKeyboard keys({'\x1b'});
    auto channel = printer.Open();
    pickprt::Devices devices{screen, keys, clock, printer, *channel, drives};
    pickprt::RunPickprt("PICKPRT", {"MON"}, devices);
    std::vector<std::string> want(kRows, before);
    // Column 1 keeps its '#', so the leading blank of kSkipped is a cell the run does not write.
    want[24].replace(1, 79, Padded(kSkipped).substr(1));  // the prompt row from column 2
    if (c.blankedRow) want[c.blankedRow - 1].replace(c.blankedCol - 1, 20, std::string(20, ' '));
    EXPECT_EQ(Screen(screen), want) << (c.setupFile ? c.setupFile : "no setup file");
  }
}

TEST_F(PrinterWaitTest, NoListsIsReportedAfterThePrinterWait) {
  printer.statusQueue = {kBusy, kPrinterReady};
  WatchingKeyboard keys(console, {'\r'});
  RunWith(keys);
  EXPECT_EQ(Row25s(keys), std::vector<std::string>{Padded(kPrompt)});
  EXPECT_EQ(Row(1), Padded("No MON play lists found.  Program aborted."));
  // The prompt accounts for one bell; the second belongs to the abort message.
  EXPECT_EQ(console.BellCount(), 2);
  EXPECT_EQ(printer.output, "");
}

TEST_F(PrinterWaitTest, AskingTheOperatorToSkipAlsoSkipsTheNoListsMessage) {
  printer.status = kBusy;
  // There is no list file here either, but Esc ends the run before that is found out.
  WatchingKeyboard keys(console, {'\x1b'});
  RunWith(keys);
  EXPECT_EQ(Row(1), std::string(80, ' '));
  EXPECT_EQ(Row(25), Padded(kSkipped));
}

}  // namespace
}  // namespace tb::testing
