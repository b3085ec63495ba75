/*
 * Tests the simulated tape machine in three layers: PlayLists turns playlist bytes into as-run log
 * bytes, ParseCommandLine turns arguments into settings, and RunMachine reads the list files on
 * drive B and writes ASRUN.LOG there. Log bytes are read by offset in fixed-size records, with the
 * date in record 0 and the plays from record 1. Because the seed fixes a run, the file tests get
 * their expected log by calling PlayLists with the same lists, date and seed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "record_layouts/asrun_record.h"
#include "record_layouts/playlist_record.h"
#include "station/tapebank_sim/command_line.h"
#include "station/tapebank_sim/play_day.h"
#include "station/tapebank_sim/run_machine.h"
#include "tests/support/fakes.h"
#include "tests/support/station_records.h"

namespace tb::tapebank {
namespace {

using testing::Cart;
using testing::Event;
using testing::FakeClock;
using testing::StationDir;

// The cast makes a byte such as 0xFF compare as 255; a plain char may be signed and give -1.
std::uint8_t At(const std::string& log, std::size_t record, std::size_t offset) {
  return static_cast<std::uint8_t>(log[record * asrun::kRecordSize + offset]);
}

// Seconds since midnight of a time stored seconds first, then minutes, then hours, in BCD. A
// scheduled 10:00:05 gives 10 * 3600 + 0 * 60 + 5 = 36005. An untimed field holds 0xFF, so test it
// with At instead.
int Bcd(const std::string& log, std::size_t record, std::size_t secondsOffset) {
  return asrun::BcdValue(At(log, record, secondsOffset + 2)) * 3600 +
         asrun::BcdValue(At(log, record, secondsOffset + 1)) * 60 +
         asrun::BcdValue(At(log, record, secondsOffset));
}

const std::string kListA = Event(1, "MORNING NEWS", 60) + Cart(2, "1234", playlist::BcdTime{10, 0, 5}) +
                           Cart(3, "5678");
const std::string kListB = Event(1, "WEATHER", 0) + Cart(2, "2222") + Cart(3, "3333") + Cart(4, "4444");

TEST(PlayLists, DateRecordThenOnePlayPerCart) {
  DateTime date{1991, 3, 15, 0, 0, 0};
  std::string log = PlayLists({kListA, kListB}, {date, 7}).bytes;
  // One date record and 2 + 3 carts make six; the event records of the lists leave no record of
  // their own.
  ASSERT_EQ(log.size(), 6 * asrun::kRecordSize);

  // Bytes not set below stay 0xFF, and the comparison covers the whole record. The date is BCD, so
  // the 15th is 0x15, and of the year only the last two digits are kept.
  std::string dateRecord(asrun::kRecordSize, '\xFF');
  dateRecord[asrun::kKind] = '\xF0';
  dateRecord[asrun::kLogDay] = 0x15;
  dateRecord[asrun::kLogMonth] = 0x03;
  dateRecord[asrun::kLogYear] = '\x91';
  EXPECT_EQ(log.substr(0, asrun::kRecordSize), dateRecord);

  const char* carts[] = {"1234", "5678", "2222", "3333", "4444"};
  const char* titles[] = {"MORNING NEWS", "MORNING NEWS", "WEATHER", "WEATHER", "WEATHER"};
  for (std::size_t i = 1; i <= 5; ++i) {
    std::string title = titles[i - 1];
    title.resize(asrun::kTitleLength, ' ');
    EXPECT_EQ(At(log, i, asrun::kKind), asrun::kEventKind);
    // The cassette field is eight characters wide, so a four-digit number is followed by four
    // spaces.
    EXPECT_EQ(log.substr(i * 64 + asrun::kCassette, 8), std::string(carts[i - 1]) + "    ");
    EXPECT_EQ(log.substr(i * 64 + asrun::kTitle, 16), title);
    EXPECT_EQ(log.substr(i * 64 + asrun::kLogDay, 3), dateRecord.substr(asrun::kLogDay, 3));
    // The plays take VTRs 1 to 4 in turn, and the turn carries on from one list to the next: the
    // fifth play is back on (5 - 1) % 4 + 1 = 1.
    EXPECT_EQ(At(log, i, asrun::kVtr), (i - 1) % 4 + 1);
    EXPECT_LT(asrun::BcdValue(At(log, i, asrun::kDurationFrames)), 30);
    // Which code a play gets depends on the seed, so the test accepts the whole set of codes and
    // not one value.
    for (std::size_t code : {asrun::kError1, asrun::kError2}) {
      std::uint8_t e = At(log, i, code);
      EXPECT_TRUE(e == 0xFF || e == 0x00 || e == 0x11 || (e >= 0x31 && e <= 0x33) || e == 0x40);
    }
  }
  // The first cart keeps its scheduled time and plays a few seconds after it; the next follows
  // it. The event's minute is shared between its two carts.
  EXPECT_EQ(Bcd(log, 1, asrun::kScheduledSeconds), 10 * 3600 + 5);
  int start = Bcd(log, 1, asrun::kActualSeconds);
  EXPECT_GE(start, 10 * 3600 + 5);
  EXPECT_LE(start, 10 * 3600 + 9);
  EXPECT_EQ(Bcd(log, 1, asrun::kDurationSeconds), 30);
  // 0xFF in the scheduled hours marks a cart without a time of its own.
  EXPECT_EQ(At(log, 2, asrun::kScheduledHours), 0xFF);
  EXPECT_EQ(Bcd(log, 2, asrun::kActualSeconds), start + 30);
}

TEST(PlayLists, TheSeedDecidesTheRun) {
  DateTime date{1991, 3, 15, 0, 0, 0};
  // Twenty copies of five carts give 100 plays, enough for two seeds to show a difference.
  std::vector<std::string> lists(20, kListA + kListB);
  EXPECT_EQ(PlayLists(lists, {date, 3}).bytes, PlayLists(lists, {date, 3}).bytes);
  EXPECT_NE(PlayLists(lists, {date, 3}).bytes, PlayLists(lists, {date, 4}).bytes);
}

// A clean day is the seed's day without a single error code: the same plays, times and VTRs.
TEST(PlayLists, ACleanDayHasNoErrorCodeAndTheSeedsTimes) {
  const DateTime date{1991, 3, 15, 0, 0, 0};
  const std::vector<std::string> lists(20, kListA + kListB);
  const std::string usual = PlayLists(lists, {date, 3}).bytes;
  const std::string clean = PlayLists(lists, {date, 3, true}).bytes;
  ASSERT_EQ(clean.size(), usual.size());
  int codes = 0;
  for (std::size_t i = 1; i < clean.size() / asrun::kRecordSize; ++i) {
    for (std::size_t code : {asrun::kError1, asrun::kError2}) {
      EXPECT_EQ(At(clean, i, code), asrun::kNoError) << "record " << i;
      // Counts the codes of the usual day; without at least one, the clean day would prove
      // nothing.
      codes += At(usual, i, code) != asrun::kNoError;
    }
    std::string a = usual.substr(i * asrun::kRecordSize, asrun::kRecordSize);
    std::string b = clean.substr(i * asrun::kRecordSize, asrun::kRecordSize);
    // The error codes are the one permitted difference, so they are zeroed in both copies before
    // the rest of the record is compared.
    a[asrun::kError1] = a[asrun::kError2] = b[asrun::kError1] = b[asrun::kError2] = 0;
    EXPECT_EQ(a, b) << "record " << i;
  }
  EXPECT_GT(codes, 0) << "the usual day should have some error codes to leave out";
  // Faults asked for are still made.
  DayLog faulty = PlayLists(lists, {date, 3, true}, Faults{0, 0, 2});
  EXPECT_EQ(faulty.faults.size(), 2u);
}

TEST(PlayLists, LogStopsAtSixHundredRecords) {
  std::string list = Event(1, "LONG DAY", 0);
  // The event is record 1 of the list, so the carts are numbered from 2.
  for (int i = 0; i < 650; ++i) list += Cart(i + 2, "1000");
  DayLog log = PlayLists({list}, {DateTime{}, 1});
  EXPECT_EQ(log.bytes.size(), 600 * asrun::kRecordSize);
  // The date record takes one of the 600 places, which leaves 599 for carts: 650 - 599 = 51 are
  // counted but not logged.
  EXPECT_EQ(log.cartsNotLogged, 51);
}

// Breaks at 10:00, 10:10, ... each of an event and three carts, the first one timed; the
// cassettes count up from `first`, so record r carries first + 3 * ((r - 2) / 4) + (r - 2) % 4.
std::string BreakList(int breaks, int first) {
  std::string list;
  int number = 1;
  // Break b fills records 4b + 1 to 4b + 4, the event first and its timed cart second. The start
  // minute is b * 10, so a seventh break would ask for minute 60.
  for (int b = 0; b < breaks; ++b) {
    list += Event(number++, "BREAK " + std::to_string(b), 90);
    list += Cart(number++, std::to_string(first + 3 * b), playlist::BcdTime{10, b * 10, 0});
    list += Cart(number++, std::to_string(first + 3 * b + 1));
    list += Cart(number++, std::to_string(first + 3 * b + 2));
  }
  return list;
}

TEST(PlayLists, FaultsAskedForAreMadeOnTopOfTheMachinesOwn) {
  const DateTime date{1991, 3, 15, 0, 0, 0};
  const std::vector<std::string> lists = {BreakList(4, 1000), BreakList(3, 2000)};
  // Clean here means without faults asked for; the machine's own error codes can still be in it.
  const std::string clean = PlayLists(lists, {date, 11}).bytes;
  DayLog log = PlayLists(lists, {date, 11}, Faults{2, 2, 1});
  EXPECT_EQ(log.bytes, PlayLists(lists, {date, 11}, Faults{2, 2, 1}).bytes);
  // A missed cart loses its record, while late and faulty carts keep theirs, so only the two
  // missed ones shorten the log.
  EXPECT_EQ(log.bytes.size(), clean.size() - 2 * asrun::kRecordSize);

  // Looks a play up by cassette, because a missed cart moves the records after it and the same
  // index no longer means the same cart in both logs. The lists count from 1000 and 2000, so no
  // cassette occurs twice.
  auto find = [](const std::string& bytes, const std::string& cassette) -> std::optional<std::size_t> {
    for (std::size_t i = 1; i < bytes.size() / asrun::kRecordSize; ++i)
      if (bytes.substr(i * 64 + asrun::kCassette, 8) == cassette + "    ") return i;
    return std::nullopt;
  };
  int missed = 0, late = 0, faulty = 0;
  for (const MadeFault& f : log.faults) {
    const int first = f.list == 0 ? 1000 : 2000;
    // For record 7 of the first list this is 1000 + 3 * (5 / 4) + 5 % 4 = 1004, the second cart of
    // the second break.
    EXPECT_EQ(f.cassette, std::to_string(first + 3 * ((f.record - 2) / 4) + (f.record - 2) % 4));
    std::optional<std::size_t> at = find(log.bytes, f.cassette);
    std::optional<std::size_t> was = find(clean, f.cassette);
    ASSERT_TRUE(was) << f.cassette;
    switch (f.kind) {
      case MadeFault::Kind::Missed:
        ++missed;
        EXPECT_FALSE(at) << f.cassette;
        break;
      case MadeFault::Kind::Late:
        ++late;
        ASSERT_TRUE(at);
        EXPECT_EQ((f.record - 2) % 4, 0) << "the first cart of a break";
        EXPECT_GT(f.lateSeconds, 60);
        // The lateness reported is counted from the scheduled time, not from the start the cart
        // had in the run without faults.
        EXPECT_EQ(Bcd(log.bytes, *at, asrun::kActualSeconds) -
                      Bcd(log.bytes, *at, asrun::kScheduledSeconds),
                  f.lateSeconds);
        break;
      case MadeFault::Kind::Faulty:
        ++faulty;
        ASSERT_TRUE(at);
        // A fault is put on a cart that had no code in the run without faults, so the code found
        // afterwards is the one that was made.
        EXPECT_EQ(At(clean, *was, asrun::kError1), asrun::kNoError);
        EXPECT_NE(f.error, asrun::kNoError);
        EXPECT_EQ(At(log.bytes, *at, asrun::kError1), f.error);
        break;
    }
  }
  EXPECT_EQ(missed, 2);
  EXPECT_EQ(late, 2);
  EXPECT_EQ(faulty, 1);
}

TEST(PlayLists, NoMoreFaultsThanTheListsHoldRoomFor) {
  const std::vector<std::string> lists = {BreakList(2, 1000)};
  // Far more is asked for than two breaks of three carts can hold: six carts, two of them timed.
  DayLog log = PlayLists(lists, {DateTime{}, 3}, Faults{100, 100, 100});
  int late = 0, missed = 0;
  for (const MadeFault& f : log.faults) {
    late += f.kind == MadeFault::Kind::Late;
    missed += f.kind == MadeFault::Kind::Missed;
  }
  // Both timed carts start late breaks; the four others are all missed, so no cart is left to
  // play cleanly with an error code.
  EXPECT_EQ(late, 2);
  EXPECT_EQ(missed, 4);
  EXPECT_EQ(log.faults.size(), 6u);
  // The date record and the two late carts are what remains.
  EXPECT_EQ(log.bytes.size(), 3 * asrun::kRecordSize);
}

TEST(CommandLine, DayNamesAndOptions) {
  struct Case {
    std::vector<std::string> args;
    std::string day;  // empty: refused
  };
  // The day becomes part of file names such as A-MON.LST, so path parts, wildcards, dots and drive
  // letters are refused, as is a name of nine characters. Lower case is accepted and raised.
  const Case cases[] = {
      {{"MON"}, "MON"},         {{"tue"}, "TUE"},
      {{"--seed", "9", "WED"}, "WED"}, {{"THU", "--date", "03-15-1991"}, "THU"},
      {{"../etc"}, ""},         {{"A/B"}, ""},          {{"MON.LST"}, ""},
      {{"*"}, ""},              {{"B:MON"}, ""},        {{""}, ""},
      {{"NINECHARS"}, ""},      {{}, ""},               {{"MON", "TUE"}, ""},
      {{"--seed", "x", "MON"}, ""}, {{"--seed"}, ""},   {{"--date", "3-15-1991", "MON"}, ""},
      {{"--date", "13-01-1991", "MON"}, ""}, {{"--date", "02-30-1991", "MON"}, ""},
      {{"--date", "01-01-1979", "MON"}, ""}, {{"--date", "02-29-2024", "MON"}, "MON"},
      {{"--fast", "MON"}, ""},
      {{"--miss", "2", "--late", "2", "--fault", "1", "MON"}, "MON"},
      {{"--clean", "MON"}, "MON"}, {{"--clean=yes", "MON"}, ""},
      {{"--miss", "-1", "MON"}, ""}, {{"--late", "x", "MON"}, ""}, {{"MON", "--fault"}, ""},
  };
  for (const Case& c : cases) {
    std::string joined;
    // The brackets keep arguments apart in a failure message and make an empty one visible as [].
    for (const std::string& a : c.args) joined += "[" + a + "]";
    if (c.day.empty()) {
      EXPECT_THROW(ParseCommandLine(c.args), std::invalid_argument) << joined;
    } else {
      EXPECT_EQ(ParseCommandLine(c.args).day, c.day) << joined;
    }
  }
  CommandLine line = ParseCommandLine({"--seed", "42", "--date", "12-31-1999", "SUN"});
  EXPECT_EQ(line.seed, 42u);
  ASSERT_TRUE(line.date);
  EXPECT_EQ(line.date->year, 1999);
  EXPECT_EQ(line.date->month, 12);
  EXPECT_EQ(line.date->day, 31);
  // Three different numbers, given in another order than the fields, would show two options being
  // swapped.
  Faults faults = ParseCommandLine({"--fault", "3", "--miss", "1", "--late", "2", "MON"}).faults;
  EXPECT_EQ(std::tuple(faults.missed, faults.late, faults.faulty), std::tuple(1u, 2u, 3u));
  EXPECT_TRUE(ParseCommandLine({"MON", "--clean"}).clean);
  EXPECT_FALSE(ParseCommandLine({"MON"}).clean);
}

// A run of the program, as its main runs it, on the station directory `dir`.
int Machine(const std::vector<std::string>& args, Clock& clock, const StationDir& dir,
            std::ostream& out, std::ostream& err) {
  // Input is empty. Going through program::Run and not straight to RunMachine lets the tests see
  // refused arguments as an exit status.
  std::istringstream in;
  return program::Run(kProgram, dir.Settings(), args, {in, out, err}, ParseCommandLine,
                      [&](const program::Context& run, const CommandLine& line) {
                        return RunMachine(line, clock, run.settings.drives, run.out, run.err);
                      });
}

TEST(RunMachine, PlaysTheDaysListsInLetterOrderIntoTheLog) {
  StationDir dir;
  FakeClock clock;
  std::ofstream(dir.DriveB() / "B-MON.LST", std::ios::binary) << kListB;
  // Written second and in lower case, yet its carts must come first: lists are ordered by letter
  // whatever the case. The TUE list must be left out.
  std::ofstream(dir.DriveB() / "a-mon.lst", std::ios::binary) << kListA;
  std::ofstream(dir.DriveB() / "A-TUE.LST", std::ios::binary) << kListB;
  std::ostringstream out, err;
  EXPECT_EQ(Machine({"--seed", "5", "mon"}, clock, dir, out, err), 0) << err.str();
  std::ifstream in(dir.DriveB() / "ASRUN.LOG", std::ios::binary);
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Without --date the log is dated the day's coming date by the clock: Monday 03-18-1991
  // after Friday 03-15-1991.
  EXPECT_EQ(log, PlayLists({kListA, kListB}, {DateTime{1991, 3, 18}, 5}).bytes);
  EXPECT_EQ(out.str(), "tapebank-sim: played 5 carts from 2 lists into B:ASRUN.LOG\n");
  EXPECT_EQ(err.str(), "");

  // A date named is the log's, with a word where it is another weekday's.
  ASSERT_EQ(Machine({"--seed", "5", "--date", "03-15-1991", "MON"}, clock, dir, out, err), 0);
  std::ifstream again(dir.DriveB() / "ASRUN.LOG", std::ios::binary);
  log.assign((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
  // Equality with a single day's bytes also shows that the second run replaced the log and did not
  // append to it.
  EXPECT_EQ(log, PlayLists({kListA, kListB}, {DateTime{1991, 3, 15}, 5}).bytes);
  EXPECT_EQ(err.str(),
            "tapebank-sim: 03-15-1991 is a FRIDAY; MONDAY's log is dated so, as --date asks\n");
}

TEST(RunMachine, SaysWhichFaultsItMade) {
  StationDir dir;
  FakeClock clock;
  std::ofstream(dir.DriveB() / "a-mon.lst", std::ios::binary) << kListA;
  std::ofstream(dir.DriveB() / "B-MON.LST", std::ios::binary) << kListB;
  std::ostringstream out, err;
  ASSERT_EQ(Machine({"--late", "1", "--miss", "4", "--fault", "1", "MON"}, clock, dir, out, err),
            0);
  // The one timed cart starts the late break; the four others are missed.
  DayLog log = PlayLists({kListA, kListB}, {clock.now, 1}, Faults{4, 1, 1});
  // Six faults were asked for and there are five carts: one late and four missed leave none for
  // the error code, which `err` reports as 0 of 1.
  ASSERT_EQ(log.faults.size(), 5u);
  EXPECT_EQ(out.str(),
            "tapebank-sim: played 1 cart from 2 lists into B:ASRUN.LOG\n"
            "tapebank-sim: late: a-mon.lst record 2, cassette 1234, " +
                std::to_string(log.faults[0].lateSeconds) +
                " seconds late\n"
                "tapebank-sim: missed: a-mon.lst record 3, cassette 5678\n"
                "tapebank-sim: missed: B-MON.LST record 2, cassette 2222\n"
                "tapebank-sim: missed: B-MON.LST record 3, cassette 3333\n"
                "tapebank-sim: missed: B-MON.LST record 4, cassette 4444\n");
  EXPECT_EQ(err.str(), "tapebank-sim: 0 of 1 faults: no more carts played cleanly\n");
}

TEST(RunMachine, RefusesBadDaysAndMissingListsWithoutWriting) {
  StationDir dir;
  FakeClock clock;
  std::ostringstream out, err;
  EXPECT_EQ(Machine({"../MON"}, clock, dir, out, err), 2);
  EXPECT_EQ(Machine({"--date", "02-29-2025", "MON"}, clock, dir, out, err), 2);
  EXPECT_NE(err.str().find("--date: no such date from 1980 to 2099: 02-29-2025"), std::string::npos);
  // Refused arguments end with status 2, while a well-formed day without playlists ends with 1.
  EXPECT_EQ(Machine({"FRI"}, clock, dir, out, err), 1);
  EXPECT_NE(err.str().find("no playlists ?-FRI.LST"), std::string::npos);
  // Checked after all three failures, so none of them may leave even an empty log behind.
  EXPECT_TRUE(dir.DriveBFiles().empty());
}

}  // namespace
}  // namespace tb::tapebank
