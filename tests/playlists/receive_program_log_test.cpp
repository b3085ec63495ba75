// A whole reception over a fake COM1: the bytes Traffic sends, the keys, the screens and the
// day's log file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/error.h"
#include "playlists/receive_program_log.h"
#include "tests/playlists/playlists_fixture.h"
#include "tests/support/expected_screens.h"
#include "tests/support/fake_app.h"
#include "tests/support/test_keys.h"

namespace tb::testing {
namespace {

// The date starts at column 83 and is the only part of this line the log file keeps, as its first
// line.
const std::string kSignOffLine = Line({{1, "SIGN OFF: WKRP TRAFFIC"}, {83, "MONDAY   03-15-1991"}});
// The empty text at column 76 pads the line to 75 columns, just under the 76 at which the file's
// long lines are cut.
const std::string kEvent =
    Line({{1, "06:00:00 00:30:00"}, {19, "\"MORNING NEWS    \""}, {38, "1234"}, {76, ""}});
const std::string kSpot =
    Line({{1, "06:30:00 00:00:30"}, {19, "SOAP SPOT"}, {36, "2345"}, {65, "C  C "}, {76, ""}});
// END OF LOG fills columns 103 to 112, so the line is exactly 112 long; the log file is expected
// to hold its first 76 columns.
const std::string kEndLine = Line({{1, "*"}, {19, "\""}, {103, "END OF LOG"}});

const std::string kReceivedScreen = Paint(kBluePanel, 10, 10, {
    "╔══════════════════════════════════════════════════════════╗",
    "║         Now using Quennel's Playlist Utilities...        ║",
    "║                                                          ║",
    "║                                                          ║",
    "╚══════════════════════════════════════════════════════════╝",
});
// One column further left and one row deeper than the text picture, because the colours also cover
// cells beside and below the box.
const std::string kReceivedColours = Paint(kBluePanelColours, 10, 9, {
    "bcccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
    "scccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
    "scccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
    "scccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
    "scccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc",
    "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssb",
});

// The picture after kSignOffLine, kSpot and kEvent: the count is 2 because the sign-off line is
// not counted, and row 18 shows the event, the last to arrive.
const std::string kListeningScreen = Paint(kBluePanel, {
    {3, 25, "╔═════════════════════════════╗"},
    {4, 25, "║    Press ALT+Q to abort.    ║"},
    {5, 25, "╚═════════════════════════════╝"},
    {11, 26, "Now receiving Program Log for"},
    {12, 31, "MONDAY   03-15-1991"},
    {16, 25, "Program Log lines received: 2"},
    {18, 3, "06:00:00 00:30:00 \"MORNING NEWS    \" 1234"}});
const std::string kListeningColours = Paint(kBluePanelColours, {
    {3, 25, "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"},
    {4, 24, "skkkkkZZZZZZZZZZZZZZZZZZZZZkkkkk"},
    {5, 24, "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk"},
    {6, 24, "sssssssssssssssssssssssssssssss"},
    {11, 26, "TTTTTTTTTTTTTTTTTTTTTTTTTTTTT"},
    {12, 25, "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT"},
    {16, 25, "llllllllllllllllllllllllllllll"},  // the count's trailing blank too
    {18, 3, "yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy"}});

const std::string kAbortedScreen = Paint(kBluePanel, 10, 10, {
    "╔══════════════════════════════════════════════════════════╗",
    "║   THE LOG UPLOAD HAS BEEN TERMINATED AT YOUR REQUEST!!   ║",
    "╚══════════════════════════════════════════════════════════╝",
});
const std::string kAbortedColours = Paint(kBluePanelColours, 10, 9, {
    "bkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "skkkkYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYkkkk",
    "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
    "ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssb",
});

class Reception : public ::testing::Test {
 protected:
  // False means the log came in to its end, true that the reception was aborted.
  bool Receive() { return ReceiveProgramLog(s_.app, "MON"); }
  std::string LogFile() const { return dir_.Read("LOG-MON.DAT"); }
  std::string Unread() const { return std::string(s_.com1.pending.begin(), s_.com1.pending.end()); }

  StationDir dir_;
  // Built from dir_, so it must be declared after it: members are made in the order of
  // declaration.
  FakeStation s_{dir_};
};

TEST_F(Reception, WritesTheFilteredLogAndStopsTheMomentColumn112Arrives) {
  s_.keyboard = ScriptedKeyboard{'x', 'Y'};  // other keys are read and ignored
  // The empty line, the page heading and the row of dashes leave nothing in the file. The event
  // loses its two leading blanks, and SPOT TWO moves 25 columns right, from 5 to 30, as its "V  V
  // " does from 40 to 65. The second sign-off line, with a quote at column 19, is kept as it came.
  // The line with END OF LOG at column 50 and "END OF LO" at 103 is 111 long and must not end the
  // reception.
  s_.com1.Feed(kSignOffLine + "\r\n" +                              // CR, then an empty line
               "  " + kEvent + "\n" +                                // a lone LF
               "PAGE 1        PROGRAM LOG        MONDAY\r\n" +
               "----------------------------------------\r" +
               Line({{5, "SPOT TWO"}, {40, "V  V "}}) + "\x0C" +     // any control byte ends a line
               Line({{1, "SIGN OFF:"}, {19, "\"AGAIN\""}, {64, "*"}}) + "\r\n" +
               Line({{19, "\""}, {50, "END OF LOG"}, {103, "END OF LO"}}) + "\r\n" +
               kSpot + "\r\n" + kEndLine + " and what follows\r\n");
  EXPECT_FALSE(Receive());
  EXPECT_EQ(LogFile(), "MONDAY   03-15-1991\r\n" + kEvent + "\r\n" +
                           Line({{30, "SPOT TWO"}, {65, "V  V "}}) + "\r\n" +
                           Line({{1, "SIGN OFF:"}, {19, "\"AGAIN\""}, {64, "*"}}) + "\r\n" +
                           Line({{19, "\""}, {50, "END OF LOG"}, {77, ""}}).substr(0, 76) + "\r\n" +
                           kSpot + "\r\n" + kEndLine.substr(0, 76) + "\r\n");
  // The byte in column 112 was the last one read; the rest of that line is still waiting on COM1.
  EXPECT_EQ(Unread(), " and what follows\r\n");
  EXPECT_EQ(s_.com1.calls, "carrier 0|dtr 0|open 1 0 8 0 9600 1|flush|close|");
  EXPECT_EQ(s_.speaker.bells, 1);
  EXPECT_EQ(s_.speaker.plays, 0);
  // ASSERT rather than EXPECT, because the next lines index the first pause.
  ASSERT_EQ(s_.clock.pauses.size(), 1u);
  EXPECT_EQ(s_.clock.pauses[0].ms, 1000);
  EXPECT_TRUE(s_.clock.pauses[0].interruptible);
  EXPECT_EQ(Picture(s_.console), kReceivedScreen);
  EXPECT_EQ(Colours(s_.console, kScreenLegend), kReceivedColours);
}

TEST_F(Reception, ShowsTheSignOffTheCountAndTheLastLineWhileListening) {
  s_.com1.Feed(kSignOffLine + "\r\n" + kSpot + "\r\n" + kEvent + "\r");
  std::string picture, colours;
  // The picture is taken once COM1 is drained, with all three lines processed, and before Alt+Q is
  // added, since the abort screen then replaces this one.
  s_.keyboard.onIdlePoll = [&] {
    if (!s_.com1.pending.empty()) return;
    picture = Picture(s_.console);
    colours = Colours(s_.console, kScreenLegend);
    s_.keyboard.Add(keys::AltQ);
  };
  EXPECT_TRUE(Receive());
  EXPECT_EQ(picture, kListeningScreen);
  EXPECT_EQ(colours, kListeningColours);
}

TEST_F(Reception, AltQWhileNoByteIsWaitingAbortsAndDeletesThePartialFile) {
  // Two finished lines and 30 bytes of a third, so the key comes in the middle of a line with
  // earlier lines already received.
  s_.com1.Feed(kSignOffLine + "\r\n" + kEvent + "\r\n" + kEvent.substr(0, 30));
  s_.keyboard.onIdlePoll = [&] {
    if (s_.com1.pending.empty()) s_.keyboard.Add(keys::AltQ);
  };
  EXPECT_TRUE(Receive());
  EXPECT_FALSE(dir_.Has("LOG-MON.DAT"));
  EXPECT_EQ(s_.speaker.plays, 1);  // the alarm
  EXPECT_EQ(s_.speaker.bells, 0);
  ASSERT_EQ(s_.clock.pauses.size(), 1u);
  // Three seconds here, against one second after a complete log.
  EXPECT_EQ(s_.clock.pauses[0].ms, 3000);
  EXPECT_TRUE(s_.clock.pauses[0].interruptible);
  EXPECT_EQ(s_.com1.calls, "carrier 0|dtr 0|open 1 0 8 0 9600 1|flush|close|");
  EXPECT_EQ(Picture(s_.console), kAbortedScreen);
  EXPECT_EQ(Colours(s_.console, kScreenLegend), kAbortedColours);
}

TEST_F(Reception, AltQPressedWhileALineArrivesTakesEffectAtThatLinesEnd) {
  const std::string second = Line({{19, "\"SECOND"}, {70, "x"}});
  s_.com1.Feed(kEvent + "\r" + second + "\r" + kSpot + "\r");
  std::size_t read = 0;
  s_.com1.onRead = [&] {
    // kEvent is 75 bytes and its CR the 76th, so read 85 falls on the ninth byte of the second
    // line. That line is still read to its CR, which leaves just kSpot unread.
    if (++read == kEvent.size() + 10) s_.keyboard.Add(keys::AltQ);
  };
  EXPECT_TRUE(Receive());
  EXPECT_EQ(Unread(), kSpot + "\r");
}

TEST_F(Reception, KeyboardInputEndingAbortsAsAltQWould) {
  // No key is scripted and no END OF LOG is sent, so what ends this reception is the keyboard
  // running out.
  s_.com1.Feed(kSignOffLine + "\r\n" + kEvent + "\r\n");
  EXPECT_TRUE(Receive());
  EXPECT_FALSE(dir_.Has("LOG-MON.DAT"));
  EXPECT_FALSE(s_.com1.open);
}

TEST_F(Reception, EveryReceptionStartsAfresh) {
  // The first reception is aborted after an event has been received and counted; neither may show
  // in the second one's file or count.
  s_.com1.Feed(kSignOffLine + "\r" + kEvent + "\r");
  s_.keyboard.onIdlePoll = [&] {
    if (s_.com1.pending.empty()) s_.keyboard.Add(keys::AltQ);
  };
  EXPECT_TRUE(Receive());
  // The old handler would press Alt+Q as soon as COM1 ran empty, while the second reception has to
  // end by its END OF LOG.
  s_.keyboard.onIdlePoll = nullptr;
  s_.com1.Feed(kSignOffLine + "\r" + kSpot + "\r" + kEndLine);
  std::string counter;
  s_.com1.onRead = [&] {
    // The read that empties COM1 takes the last byte of kEndLine, so the row is caught before the
    // closing screen replaces it. Column 25 is index 24, and the text with a one-digit count is 29
    // long. It shows 1 for the spot: the end line is not counted yet.
    if (s_.com1.pending.empty()) counter = s_.console.RowText(16).substr(24, 29);
  };
  EXPECT_FALSE(Receive());
  EXPECT_EQ(LogFile(), "MONDAY   03-15-1991\r\n" + kSpot + "\r\n" + kEndLine.substr(0, 76) + "\r\n");
  EXPECT_EQ(counter, "Program Log lines received: 1");
}

TEST_F(Reception, ACom1ThatCannotBeOpenedIsError68BeforeAnyFile) {
  s_.com1.failOpenWith = err::DeviceUnavailable;
  try {
    Receive();
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::DeviceUnavailable);
  }
  // The port is opened before the log file is made, so a failed open leaves no file behind.
  EXPECT_FALSE(dir_.Has("LOG-MON.DAT"));
}

TEST_F(Reception, AFileErrorFindsCom1AlreadyClosed) {
  // A folder under the log's name makes the file impossible to create, which raises the error
  // while a reception is under way.
  std::filesystem::create_directory(dir_.Path() / "LOG-MON.DAT");
  s_.com1.Feed(kSignOffLine + "\r");
  // Starts as true, so the check below passes only if the handler ran and found the port closed.
  bool openWhenRaised = true;
  try {
    Receive();
    FAIL() << "no error";
  } catch (const Error&) {
    openWhenRaised = s_.com1.open;
  }
  EXPECT_FALSE(openWhenRaised);
  EXPECT_EQ(s_.com1.closes, 1);
}

}  // namespace
}  // namespace tb::testing
