/*
 * Plays one day's carts and writes the as-run log. RunMachine finds the day's lists on drive B:,
 * reads them whole and hands them to PlayLists with the date, the seed and the faults asked for.
 * It replaces the log file before it reports, so an error raised by the write leaves no message
 * that carts were played. Names and contents stay in the same order, because each reported fault
 * points back to its list by position.
 */
#include "station/tapebank_sim/run_machine.h"

#include <ostream>

#include "asrun/asrun_fields.h"
#include "days/day_lists.h"
#include "platform/files/dos_files.h"
#include "record_layouts/asrun_record.h"
#include "station/log_date/log_date.h"
#include "station/tapebank_sim/command_line.h"
#include "station/tapebank_sim/play_day.h"
#include "numbers/counted.h"

namespace tb::tapebank {

namespace {

// One line for each fault made, and a word where the lists had room for fewer than asked.
void ReportFaults(const std::vector<MadeFault>& made, const std::vector<std::string>& lists,
                  const Faults& asked, std::ostream& out, std::ostream& err) {
  std::uint32_t missed = 0, late = 0, faulty = 0;
  for (const MadeFault& f : made) {
    out << "tapebank-sim: ";
    switch (f.kind) {
      case MadeFault::Kind::Missed: out << "missed"; ++missed; break;
      case MadeFault::Kind::Late: out << "late"; ++late; break;
      case MadeFault::Kind::Faulty: out << "fault"; ++faulty; break;
    }
    // f.list counts from 0 in the order the lists were played. Here `lists` holds the file names
    // in that same order, so the index gives the name.
    out << ": " << lists[f.list] << " record " << f.record << ", cassette " << f.cassette;
    if (f.kind == MadeFault::Kind::Late) out << ", " << f.lateSeconds << " seconds late";
    if (f.kind == MadeFault::Kind::Faulty) out << ", " << asrun::ErrorWords(f.error);
    out << "\n";
  }
  // A shortfall is only a message and leaves the exit code at 0. With 5 missed carts asked for and
  // 3 made, it begins "3 of 5 missed carts".
  auto fewer = [&](std::uint32_t done, std::uint32_t wanted, const char* what) {
    if (done < wanted) err << "tapebank-sim: " << done << " of " << wanted << " " << what << "\n";
  };
  fewer(missed, asked.missed, "missed carts: the lists have no more");
  fewer(late, asked.late, "late breaks: no more breaks have a scheduled time");
  fewer(faulty, asked.faulty, "faults: no more carts played cleanly");
}

// The date named, with a word where it is another weekday's, or else the day's coming date.
DateTime LogDate(const CommandLine& line, Clock& clock, std::ostream& err) {
  using namespace station;
  if (!line.date) return MidnightOf(ComingDate(DateOf(clock.Now()), line.day));
  std::string other = OtherWeekday(DateOf(*line.date), line.day);
  // An empty text means that date and day agree. Otherwise the date still wins, and the message
  // says so.
  if (!other.empty()) {
    err << "tapebank-sim: " << other << "; " << DayName(line.day)
        << "'s log is dated so, as --date asks\n";
  }
  return *line.date;
}

}  // namespace

int RunMachine(const CommandLine& line, Clock& clock, const dos::Drives& drives, std::ostream& out,
               std::ostream& err) {
  if (line.help) {
    out << kUsage;
    return 0;
  }
  std::vector<std::string> names = common::DayLists(drives, "B:", line.day);
  if (names.empty()) {
    err << "tapebank-sim: no playlists ?-" << line.day << ".LST on drive B:\n";
    return 1;
  }
  std::vector<std::string> lists;
  for (const std::string& name : names) lists.push_back(dos::ReadAll(drives, "B:" + name));
  DayLog log = PlayLists(lists, PlayOptions{LogDate(line, clock, err), line.seed, line.clean}, line.faults);
  dos::ReplaceAtomically(drives, asrun::kLogFile, log.bytes);
  // The first record holds the date, not a cart. A log of 6400 bytes has 100 records and so 99
  // plays. The subtraction is unsigned and relies on that date record being there.
  std::size_t plays = log.bytes.size() / asrun::kRecordSize - 1;
  out << "tapebank-sim: played " << Counted(static_cast<long long>(plays), "cart") << " from "
      << Counted(static_cast<long long>(names.size()), "list") << " into "
      << asrun::kLogFile << "\n";
  ReportFaults(log.faults, names, line.faults, out, err);
  if (log.cartsNotLogged > 0) {
    err << "tapebank-sim: the log is full at " << asrun::kMaxRecords << " records; "
        << Counted(log.cartsNotLogged, "cart") << (log.cartsNotLogged == 1 ? " was" : " were")
        << " not logged\n";
  }
  return 0;
}

}  // namespace tb::tapebank
