// RECONCILE on a whole day (four lists, 1,800 carts, the as-run log of all of them but two
// missed carts, two late breaks and a fault) against reading the same files with cat, and
// against RECONCILE's bare process start (--help); ASRUNCSV of the day's log against cat of it.
// Then a day of one cassette: 40,000 carts of it in 10,000 breaks, 40,000 plays of it.
// Usage: tb_reconcile_bench BIN_DIR [runs]
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/process_timing.h"
#include "record_layouts/asrun_record.h"
#include "record_layouts/playlist_record.h"

namespace {

namespace fs = std::filesystem;
using namespace tb;
using bench::Timing;

constexpr int kLists = 4;
constexpr int kBreaksPerList = 75;
constexpr int kCartsPerBreak = 6;
// 4 x 75 x 6 = 1800 carts. The cart numbers singled out in WriteDay and the summary that main
// expects both depend on this total.
constexpr int kCarts = kLists * kBreaksPerList * kCartsPerBreak;
// 86400 / 300 = 288 seconds. The six carts of a break fill 180 of them, so even a break that
// starts 97 seconds late ends at 277, before the next one is due.
constexpr int kBreakSeconds = 24 * 3600 / (kLists * kBreaksPerList);  // from 06:00 round the clock
constexpr int kCartSeconds = 30;

// Wraps past midnight, which the last breaks need: break 299 starts at second 107712, which
// becomes 21312, or 05:55:12.
playlist::BcdTime TimeOfDay(int second) {
  second %= 24 * 3600;
  return {second / 3600, second / 60 % 60, second % 60};
}

// Stores the time with seconds at the lowest offset, then minutes, then hours, a packed BCD byte
// for each.
void PutClock(asrun::Record& r, std::size_t secondsOffset, int second) {
  playlist::BcdTime t = TimeOfDay(second);
  r[secondsOffset] = playlist::PackedBcd(t.seconds);
  r[secondsOffset + 1] = playlist::PackedBcd(t.minutes);
  r[secondsOffset + 2] = playlist::PackedBcd(t.hours);
}

// The four lists in the station directory and the log of their day on drive B:.
void WriteDay() {
  asrun::Record date;
  date.fill(0xFF);
  date[asrun::kKind] = asrun::kDateRecord;
  date[asrun::kLogDay] = 0x18;
  date[asrun::kLogMonth] = 0x03;
  date[asrun::kLogYear] = 0x91;
  std::string log(date.begin(), date.end());
  // Runs on across the four lists without starting again, so the special carts below are numbered
  // within the day: 100 falls in list A, 900 in C and 1500 in D.
  int cart = 0;
  for (int l = 0; l < kLists; ++l) {
    std::string list;
    // Events and carts share one numbering that starts again at 1 in each list and ends at 75 x 7
    // = 525.
    int number = 1;
    for (int b = 0; b < kBreaksPerList; ++b) {
      const int breakNumber = l * kBreaksPerList + b;
      const int start = 6 * 3600 + breakNumber * kBreakSeconds;
      std::string event = playlist::RecordTemplate();
      event[playlist::kKind] = static_cast<char>(playlist::kEventKind);
      playlist::SetNumber(event, number++);
      // Sixteen characters padded with blanks, and the terminating null. The plays of the break
      // carry the same sixteen characters in the log.
      char title[17];
      std::snprintf(title, sizeof title, "%-16s", ("BREAK " + std::to_string(breakNumber)).c_str());
      event.replace(playlist::kTitle, playlist::kTitleLength, title);
      playlist::SetClock(event, playlist::kDuration, TimeOfDay(kCartsPerBreak * kCartSeconds));
      event[playlist::kNoDuration] = 0;
      list += event;
      // The delay goes into the actual times in the log and leaves the list as planned. Twelve
      // carts are shifted, yet the expected summary counts 2 late, one for each break, as just the
      // first cart of a break is given a time.
      const int late = breakNumber == 40 || breakNumber == 200 ? 95 : 0;
      for (int c = 0; c < kCartsPerBreak; ++c, ++cart) {
        // Four digits and four blanks. 7 shares no factor with 9000, so the 1,800 carts get
        // different numbers: cart 1500 gives 1000 + 10500 % 9000 = 2500. A step with a common
        // factor could repeat a cassette and make the matching ambiguous.
        const std::string id = std::to_string(1000 + cart * 7 % 9000) + "    ";
        std::string rec = playlist::RecordTemplate();
        rec[playlist::kKind] = static_cast<char>(playlist::kCartKind);
        playlist::SetNumber(rec, number++);
        if (c == 0) playlist::SetClock(rec, playlist::kTime, TimeOfDay(start));
        rec.replace(playlist::kCartId, playlist::kCartIdLength, id);
        rec[playlist::kNoDuration] = 1;
        list += rec;
        // The cart is already in the list and gets no record in the log, which is what makes it
        // missed. The loop header still advances cart, so later numbers do not shift.
        if (cart == 100 || cart == 1500) continue;  // missed
        asrun::Record play;
        play.fill(0xFF);
        play[asrun::kKind] = asrun::kEventKind;
        // Three bytes of the list record go over unchanged as the scheduled time, so the plan and
        // the log agree on it byte for byte.
        std::copy(rec.begin() + 13, rec.begin() + 16, play.begin() + asrun::kScheduledSeconds);
        std::copy(id.begin(), id.end(), play.begin() + asrun::kCassette);
        std::copy(title, title + 16, play.begin() + asrun::kTitle);
        // A punctual break starts 2 seconds after its time, which must still count as aired. Break
        // 40 is due at 09:12:00 and, with its 95 seconds, starts at 09:13:37.
        PutClock(play, asrun::kActualSeconds, start + late + 2 + c * kCartSeconds);
        play[asrun::kDurationFrames] = 0x00;
        play[asrun::kDurationSeconds] = playlist::PackedBcd(kCartSeconds);
        play[asrun::kDurationMinutes] = play[asrun::kDurationHours] = 0x00;
        play[asrun::kVtr] = static_cast<std::uint8_t>(cart % 4 + 1);
        play[asrun::kLogDay] = 0x18;
        play[asrun::kLogMonth] = 0x03;
        play[asrun::kLogYear] = 0x91;
        // This play stays in the log with an error code, so the cart is expected as a fault and
        // not as missed.
        if (cart == 900) play[asrun::kError1] = asrun::kSkipped;
        log.append(play.begin(), play.end());
      }
    }
    std::ofstream(std::string(1, static_cast<char>('A' + l)) + "-MON.LST", std::ios::binary) << list;
  }
  // The stream creates the file but not its directory, so main makes drive-b before it calls this.
  std::ofstream("drive-b/ASRUN.LOG", std::ios::binary) << log;
}

constexpr int kOneCassetteBreaks = 10000;
constexpr int kOneCassetteCartsPerBreak = 4;
constexpr int kOneCassettePlays = kOneCassetteBreaks * kOneCassetteCartsPerBreak;

// TUE's list: every cart cassette 1000, a break every 8 seconds from midnight, and a log of a
// play of it every 2 seconds, none carrying a scheduled time, so that every cart looks among
// all of them.
void WriteOneCassetteDay() {
  std::string list;
  int number = 1;
  for (int b = 0; b < kOneCassetteBreaks; ++b) {
    std::string event = playlist::RecordTemplate();
    event[playlist::kKind] = static_cast<char>(playlist::kEventKind);
    playlist::SetNumber(event, number++);
    list += event;
    for (int c = 0; c < kOneCassetteCartsPerBreak; ++c) {
      std::string rec = playlist::RecordTemplate();
      rec[playlist::kKind] = static_cast<char>(playlist::kCartKind);
      playlist::SetNumber(rec, number++);
      // The last break falls at 9999 x 8 = 79992 seconds, so the day ends without wrapping past
      // midnight.
      if (c == 0) playlist::SetClock(rec, playlist::kTime, TimeOfDay(b * 8));
      rec.replace(playlist::kCartId, playlist::kCartIdLength, "1000    ");
      list += rec;
    }
  }
  std::ofstream("A-TUE.LST", std::ios::binary) << list;
  std::string log;
  for (int p = 0; p < kOneCassettePlays; ++p) {
    asrun::Record play;
    play.fill(0xFF);
    play[asrun::kKind] = asrun::kEventKind;
    std::copy_n("1000    ", 8, play.begin() + asrun::kCassette);
    // Break b starts at second 8b and its four plays at 8b + 2, + 4, + 6 and + 8; the last play of
    // all is at second 80000.
    PutClock(play, asrun::kActualSeconds, 2 + p * 2);
    play[asrun::kVtr] = 1;
    log.append(play.begin(), play.end());
  }
  std::ofstream("one-cassette.log", std::ios::binary) << log;
}

// A file that cannot be opened gives an empty string, which the checks in main then reject as
// wrong output.
std::string Contents(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Kept outside main so that Fail can remove the directory from wherever it is called.
std::string scratchDir;

// Leaves the scratch directory before deleting it, as it is the current directory while the
// programs run. Callers build the message, often from out.txt, before the call, so the file is
// still there to be read.
[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "tb_reconcile_bench: %s\n", why.c_str());
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(scratchDir);
  std::exit(1);
}

// RECONCILE's status 1, exceptions found, is its normal answer here.
Timing Time(int runs, const std::vector<std::string>& argv) {
  Timing timing;
  if (!bench::Time(runs, argv, timing, 1)) Fail(argv[0] + " failed: " + Contents("out.txt"));
  return timing;
}

// 44 is also the width written into the printf lines of main; change them together to keep the
// columns in line.
void Report(const char* what, const Timing& t) { bench::Report(what, t, 44); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s BIN_DIR [runs]\n", argv[0]);
    return 2;
  }
  // Made absolute before the current directory changes, or a relative BIN_DIR would no longer lead
  // to the programs.
  const std::string reconcile = (fs::absolute(argv[1]) / "RECONCILE").string();
  const std::string asruncsv = (fs::absolute(argv[1]) / "ASRUNCSV").string();
  // Text that is no number comes out of atoi as 0 and is raised to 1, since a median needs at
  // least one run.
  const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 21);
  scratchDir = (fs::temp_directory_path() / "tb-reconcile-bench.XXXXXX").string();
  if (!mkdtemp(scratchDir.data())) return 1;
  fs::current_path(scratchDir);
  fs::create_directory("drive-b");
  // The children inherit this environment, so it has to be set before the first of them starts.
  setenv("TB_DRIVE_B", (scratchDir + "/drive-b").c_str(), 1);
  setenv("TB_LPT1", (scratchDir + "/printer.prn").c_str(), 1);
  unsetenv("TB_LPT1_STATUS");
  WriteDay();

  const Timing compare = Time(runs, {reconcile, "MON", "--no-print"});
  // Read now, because the next series overwrites out.txt.
  const std::string summary = Contents("out.txt");
  // 1800 carts less 2 missed, 2 late and 1 fault leave 1795 aired. A change to the day written
  // above has to be carried over to this text.
  const std::string expected = "RECONCILE: MON: 1795 aired, 2 late, 0 early, 1 fault, 2 missed, "
                               "0 unscheduled; RECON-MON.CSV written\n";
  if (summary != expected) Fail("RECONCILE found another day: " + summary);
  const std::string csv = Contents("RECON-MON.CSV");
  // One line for each cart, the missed ones included, and one more: 1801.
  if (std::count(csv.begin(), csv.end(), '\n') != kCarts + 1) Fail("RECON-MON.CSV lacks rows");
  const Timing printed = Time(runs, {reconcile, "MON"});
  const std::vector<std::string> catAll = {"cat",       "A-MON.LST", "B-MON.LST",
                                           "C-MON.LST", "D-MON.LST", "drive-b/ASRUN.LOG"};
  const Timing cat = Time(runs, catAll);
  // The goal's ratio, in pairs: a drift of the machine's speed moves both.
  Timing paired;
  if (!bench::TimeRatio(runs, {reconcile, "MON", "--no-print"}, catAll, paired, 1)) {
    Fail("RECONCILE failed: " + Contents("out.txt"));
  }
  const Timing start = Time(runs, {reconcile, "--help"});
  const Timing exported = Time(runs, {asruncsv, "drive-b/ASRUN.LOG"});
  const std::string rows = Contents("out.txt");
  // The log holds 1798 plays, as the two missed carts have none; with two further lines the export
  // comes to 1800.
  if (std::count(rows.begin(), rows.end(), '\n') != kCarts - 2 + 2) Fail("ASRUNCSV lacks rows");
  const Timing catLog = Time(runs, {"cat", "drive-b/ASRUN.LOG"});
  const Timing exportStart = Time(runs, {asruncsv, "--help"});
  WriteOneCassetteDay();
  // A few runs: a matching of n squared takes seconds for each.
  const Timing oneCassette =
      Time(std::min(runs, 5), {reconcile, "TUE", "--log", "one-cassette.log", "--no-print"});
  const std::string oneSummary = Contents("out.txt");
  // Checks the result as well as the time: a quick run that left carts or plays unpaired would be
  // worthless as a measurement.
  if (oneSummary.find(" 0 missed, 0 unscheduled") == std::string::npos) {
    Fail("RECONCILE did not match every play of one cassette: " + oneSummary);
  }
  const std::uintmax_t logBytes = fs::file_size("drive-b/ASRUN.LOG");
  // One list stands for all four, which are built with the same number of records.
  const std::uintmax_t listBytes = fs::file_size("A-MON.LST") * kLists;
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(scratchDir);

  std::printf("%d lists, %d carts, %ju bytes; ASRUN.LOG %ju bytes; %d runs\n", kLists, kCarts,
              listBytes, logBytes, runs);
  Report("RECONCILE MON --no-print (compare, CSV)", compare);
  Report("RECONCILE MON (and the printed report)", printed);
  Report("cat of the lists and the log", cat);
  Report("RECONCILE --help (process start, no work)", start);
  std::printf("%-44s %8.2f x\n", "RECONCILE MON --no-print / cat", compare.median / cat.median);
  std::printf("%-44s %8.2f x  (min %.2f, max %.2f)\n", "the same in pairs, one after the other",
              paired.median, paired.min, paired.max);
  std::printf("%-44s %8.2f x\n", "RECONCILE MON / cat", printed.median / cat.median);
  std::printf("%-44s %8.2f ms\n", "work beyond process start (MON - --help)",
              compare.median - start.median);
  Report("ASRUNCSV drive-b/ASRUN.LOG", exported);
  Report("cat drive-b/ASRUN.LOG", catLog);
  Report("ASRUNCSV --help (process start, no work)", exportStart);
  std::printf("%-44s %8.2f x\n", "ASRUNCSV / cat", exported.median / catLog.median);
  std::printf("%d carts and %d plays of one cassette:\n", kOneCassettePlays, kOneCassettePlays);
  Report("RECONCILE TUE --log one-cassette.log", oneCassette);
  bool met = true;
  // Judged on the median of the paired ratios, not on the quotient of the two separate medians
  // printed above.
  if (paired.median >= 5) {
    std::printf("goal missed: under 5 x cat\n");
    met = false;
  }
  if (oneCassette.median >= 500) {
    std::printf("goal missed: one cassette's day under 0.5 s\n");
    met = false;
  }
  // A missed goal still prints every figure and shows in the exit status.
  return met ? 0 : 1;
}
