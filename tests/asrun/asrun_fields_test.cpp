/*
 * Turns small sets of play fields into records and checks two results: the printed log line and
 * the per-VTR running totals. Play builds the record, which then goes to RecordLine for the text
 * or to VtrTotals::Add for the sums. The line cases each change one or two things from the default
 * PlayFields. The totals tests keep one VtrTotals across several Add calls, so an expected sum
 * depends on the plays added before it.
 */
#include "asrun/asrun_fields.h"

#include <gtest/gtest.h>

#include "asrun/vtr_totals.h"
#include "platform/core/error.h"
#include "tests/support/station_records.h"

namespace tb::asrun {
namespace {

using namespace testing;

// Each call starts from fresh defaults, so no case inherits another's change. The parameter is a
// plain function pointer, so a lambda passed here cannot capture.
PlayFields With(void (*change)(PlayFields&)) {
  PlayFields f;
  change(f);
  return f;
}

TEST(RecordLine, FieldsStandInTheHeadingsColumns) {
  struct Case {
    std::string name;
    PlayFields fields;
    std::string line;
  };
  const std::string news = "NEWS OPEN        ";  // the title, 16 characters, and a blank
  // Time bytes run seconds, minutes, hours. Each byte reads as ten times the high digit plus the
  // low one, so A0h gives 10 * 10 + 0 = 100 minutes and pushes the later columns right by one. The
  // control-byte title is split after \x1A because the hex escape would otherwise swallow the C
  // that follows.
  const Case cases[] = {
      {"example", PlayFields{}, "08:00:00 08:00:12 " + news + "00:30 #1234  2   "},
      {"no scheduled time", With([](PlayFields& f) { f.scheduled = {0x00, 0x00, 0xFF}; }),
       "         08:00:12 " + news + "00:30 #1234  2   "},
      {"no actual time", With([](PlayFields& f) { f.actual = {0x00, 0x00, 0xA0}; }),
       "08:00:00          " + news + "00:30 #1234  2   "},
      {"minutes byte A0h", With([](PlayFields& f) { f.scheduled = {0x05, 0xA0, 0x23}; }),
       "23:100:05 08:00:12 " + news + "00:30 #1234  2   "},
      {"zero duration", With([](PlayFields& f) { f.duration = {0x29, 0x00, 0x00, 0x01}; }),
       "08:00:00 08:00:12 " + news + "      #1234  2   "},
      {"hours not shown", With([](PlayFields& f) { f.duration = {0x00, 0x05, 0x02, 0x01}; }),
       "08:00:00 08:00:12 " + news + "02:05 #1234  2   "},
      {"SKIPPED alone", With([](PlayFields& f) { f.error1 = 0x31; }),
       "08:00:00 08:00:12 " + news + "00:30 #1234  2   SKIPPED "},
      {"second code alone", With([](PlayFields& f) { f.error2 = 0x32; }),
       "08:00:00 08:00:12 " + news + "00:30 #1234  2   EJECTED "},
      {"two codes", With([](PlayFields& f) { f.error1 = 0x00; f.error2 = 0x11; }),
       "08:00:00 08:00:12 " + news + "00:30 #1234  2   SERVO UNLOCK - TITLE "},
      {"last two codes", With([](PlayFields& f) { f.error1 = 0x33; f.error2 = 0x40; }),
       "08:00:00 08:00:12 " + news + "00:30 #1234  2   OVER-RIDE! - POWER FAIL! "},
      {"unlisted code", With([](PlayFields& f) { f.error1 = 0x5A; f.error2 = 0x31; }),
       "08:00:00 08:00:12 " + news + "00:30 #1234  2   ERROR 5Ah - SKIPPED "},
      {"VTR 4", With([](PlayFields& f) { f.vtr = 4; }),
       "08:00:00 08:00:12 " + news + "00:30 #1234  4   "},
      {"VTR byte 0, a blank", With([](PlayFields& f) { f.vtr = 0; }),
       "08:00:00 08:00:12 " + news + "00:30 #1234  "},
      {"cassette of 8 characters", With([](PlayFields& f) { f.cassette = "12345678"; }),
       "08:00:00 08:00:12 " + news + "00:30 #12345678  2   "},
      {"leading blank kept", With([](PlayFields& f) { f.cassette = " 1234"; }),
       "08:00:00 08:00:12 " + news + "00:30 # 1234  2   "},
      {"title as stored, a control byte a blank",
       With([](PlayFields& f) { f.title = "A\x1A" "CDEFGHIJKLMNO\xDB"; }),
       "08:00:00 08:00:12 A CDEFGHIJKLMNO\xDB 00:30 #1234  2   "},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordLine(Play(c.fields)), c.line) << c.name;
  // 9 + 9 for the times, 17 title, 6 duration, 7 cassette and 4 VTR make 52, so error text starts
  // in column 53.
  EXPECT_EQ(RecordLine(Play(PlayFields{})).size(), 52u);
}

TEST(VtrTotals, FramesCarryAtThirtyOnEveryVtr) {
  for (std::uint8_t vtr : {1, 2, 3, 4}) {
    PlayFields f;
    f.vtr = vtr;
    // Duration bytes run frames, seconds, minutes, hours. Two plays of 20 frames make 40, which is
    // 1 second and 10 frames.
    f.duration = {0x20, 0x00, 0x00, 0x00};
    VtrTotals totals;
    totals.Add(Play(f));
    totals.Add(Play(f));
    EXPECT_EQ(totals.Of(vtr).plays, 2);
    // The cast matters in the failure message: a std::uint8_t would print as a character.
    EXPECT_EQ(totals.Of(vtr).frames, 10) << int(vtr);
    EXPECT_EQ(totals.Of(vtr).text, "0 Hrs. 00 Mins. 01 Secs. ") << int(vtr);
  }
}

TEST(VtrTotals, SecondsAndMinutesCarryAndTheTotalSumsAllFour) {
  VtrTotals totals;
  PlayFields f;
  f.vtr = 1;
  f.duration = {0x00, 0x45, 0x59, 0x00};  // 59 min 45 s
  totals.Add(Play(f));
  f.duration = {0x00, 0x30, 0x05, 0x01};  // 1 h 5 min 30 s
  totals.Add(Play(f));
  // 45 + 30 = 75 s leaves 15 and carries 1; 59 + 5 + 1 = 65 min leaves 5 and carries 1; the hours
  // are 1 + 1.
  EXPECT_EQ(totals.Of(1).text, "2 Hrs. 05 Mins. 15 Secs. ");
  f.vtr = 3;
  f.duration = {0x00, 0x50, 0x55, 0x00};
  totals.Add(Play(f));
  f.vtr = 0;  // not a VTR: adds nothing
  totals.Add(Play(f));
  EXPECT_EQ(totals.Of(3).text, "0 Hrs. 55 Mins. 50 Secs. ");
  // A VTR without plays has an empty text, not a row of zeros.
  EXPECT_EQ(totals.Of(2).text, "");
  // 2:05:15 plus 0:55:50. Had the VTR 0 play counted, this would be 3:56:55.
  EXPECT_EQ(totals.TotalOnAirText(), "3 Hrs. 01 Mins. 05 Secs.");
}

}  // namespace
}  // namespace tb::asrun
