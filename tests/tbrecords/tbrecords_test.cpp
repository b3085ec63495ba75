/*
 * Runs the tbrecords commands in-process against a temporary station directory and compares their
 * exit status, their text and the record files left behind. Logs get into the records through the
 * real as-run printout, so check, list, restore-counts and reindex work on files the program
 * itself wrote. The tests then damage, reset or journal those files by hand to reach the other
 * outcomes. Programs share state through the directory alone, apart from the history hook that the
 * reindex test sets and must clear again.
 */
#include "tbrecords/run_tbrecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "archive/asrun_archive.h"
#include "archive/ledger.h"
#include "archive/sha256.h"
#include "history/iso_date.h"
#include "history/station_history.h"
#include "history_index/airings_index.h"
#include "platform/core/error.h"
#include "platform/core/program_end.h"
#include "play_counts/play_counts.h"
#include "play_counts/records_change.h"
#include "reconcile/day_airings.h"
#include "records/asrun_printout.h"
#include "tests/records/records_fixture.h"

namespace tb::records_tool {
namespace {

using namespace tb::testing;
namespace fs = std::filesystem;

// The date bytes are packed decimal: 0x12, 0x28, 0x26 is 2026-12-28, the date that list and the
// archive's file names show. Monday has two plays and Tuesday one, and cassette 1234 is in both;
// the expected counts below rest on this.
const std::string kMonday = LogBytes({DateRecord(0x12, 0x28, 0x26), Play("1234", 1), Play("2000", 2)});
const std::string kTuesday = LogBytes({DateRecord(0x12, 0x29, 0x26), Play("1234", 3)});

// Each Run and each PrintLog stands for a program started afresh: nothing but the files in dir
// carries over from one call to the next.
struct Station {
  StationDir dir;
  struct Result {
    int status;
    std::string out, err;
  };
  Result Run(const std::vector<std::string>& args, const std::string& answer = "") const {
    // The answer stands in for the keyboard. When a test gives none, a command that asks a
    // question meets the end of its input at once.
    std::istringstream in(answer);
    std::ostringstream out, err;
    int status =
        program::Run(kProgram, dir.Settings(), args, {in, out, err}, ParseCommand, RunCommand);
    return {status, out.str(), err.str()};
  }
  // The evening job on a fresh tbutil.
  void PrintLog(const std::string& log) const {
    dir.Write("drive-b/ASRUN.LOG", log);
    FakeStation station(dir);
    station.keyboard.Type("PY");
    // The job may finish by ending the program, which arrives here as an exception. It is
    // swallowed because the tests judge the job by the files it leaves.
    try {
      AsRunPrintout(station.app);
    } catch (const ProgramEnd&) {
    }
  }
  std::string Archived(const std::string& log, const std::string& date) const {
    // An archived log is named by its date and the first 12 hex digits of its SHA-256, so a test
    // can find the copy from the bytes it printed. Changing the bytes under that name is what
    // check reports as a mismatch.
    return "ASRUN/ASRUN-" + date + "-" + archive::Sha256Hex(log).substr(0, 12) + ".LOG";
  }
};

TEST(Tbrecords, ANewStationAndACountedOneAreWhole) {
  Station s;
  // With no count file and no log ever counted, the missing cassette.rpt is a first start and no
  // fault. The "missing counts" case below differs only in that a log was counted before.
  Station::Result empty = s.Run({"check"});
  EXPECT_EQ(empty.status, 0) << empty.out;
  EXPECT_NE(empty.out.find("The records are whole."), std::string::npos);

  s.PrintLog(kMonday);
  s.PrintLog(kTuesday);
  Station::Result check = s.Run({"check"});
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_EQ(check.out,
            "cassette.rpt: 9000 counts\ncassette.bak: 9000 counts\narchive ASRUN: 2 logs\n"
            "LEDGER.TXT: 2 logs counted\nThe records are whole.\n");
}

TEST(Tbrecords, CheckNamesWhatIsNotWhole) {
  const struct {
    std::string name;
    std::function<void(const Station&)> damage;
    std::string problem;
  } cases[] = {
      {"count file", [](const Station& s) { s.dir.Write("cassette.rpt", CountFile({}).substr(0, 55) + "\x1A"); },
       "cassette.rpt is damaged: a 1Ah byte on line 12"},
      {"missing counts", [](const Station& s) { fs::remove(s.dir.Path() / "cassette.rpt"); },
       "cassette.rpt is missing, though logs have been counted"},
      {"archived copy",
       [](const Station& s) { s.dir.Write(s.Archived(kMonday, "2026-12-28"), kTuesday); },
       "its bytes do not match its name"},
      {"lost copy", [](const Station& s) { fs::remove(s.dir.Path() / s.Archived(kMonday, "2026-12-28")); },
       "the log is not in the archive"},
      {"plays", [](const Station& s) {
         // The new text is as long as the old one, 8 characters, so the entry still reads as an
         // entry and only its number of plays disagrees with the archived log.
         std::string ledger = s.dir.Read("ASRUN/LEDGER.TXT");
         ledger.replace(ledger.find(" 2 added"), 8, " 3 added");
         s.dir.Write("ASRUN/LEDGER.TXT", ledger);
       },
       "3 plays, but the log has 2"},
      {"twice", [](const Station& s) {
         // The ledger holds one entry here, so writing it twice gives two valid lines for the same
         // log.
         std::string ledger = s.dir.Read("ASRUN/LEDGER.TXT");
         s.dir.Write("ASRUN/LEDGER.TXT", ledger + ledger);
       },
       "the log is listed twice"},
      {"ledger line", [](const Station& s) {
         s.dir.Write("ASRUN/LEDGER.TXT", s.dir.Read("ASRUN/LEDGER.TXT") + "counted\r\n");
       },
       "LEDGER.TXT is damaged: line 2 is not an entry"},
  };
  for (const auto& c : cases) {
    // A fresh station for each case keeps one damage from showing up in the next.
    Station s;
    s.PrintLog(kMonday);
    c.damage(s);
    Station::Result check = s.Run({"check"});
    EXPECT_EQ(check.status, 1) << c.name << "\n" << check.out;
    EXPECT_NE(check.out.find("NOT WHOLE: "), std::string::npos) << c.name;
    EXPECT_NE(check.out.find(c.problem), std::string::npos) << c.name << "\n" << check.out;
    // The closing line reads "1 problem found." or has a plural, and this part is common to both.
    EXPECT_NE(check.out.find(" found."), std::string::npos) << c.name << "\n" << check.out;
  }
}

TEST(Tbrecords, ListShowsEveryArchivedLog) {
  Station s;
  s.PrintLog(kMonday);
  // Tuesday's log was kept by the daily job but never printed.
  s.dir.Write("drive-b/ASRUN.LOG", kTuesday);
  // Archives the log without counting it, so it has a file in the archive but no ledger entry, and
  // list must say "not counted".
  archive::KeepDriveBLogIfPresent(s.dir.Settings());
  Station::Result list = s.Run({"list"});
  EXPECT_EQ(list.status, 0);
  EXPECT_EQ(list.out,
            "date        log           plays  counted\n"
            "2026-12-28  " + archive::Sha256Hex(kMonday).substr(0, 12) + "      2  1991-03-15T08:30:00\n"
            "2026-12-29  " + archive::Sha256Hex(kTuesday).substr(0, 12) + "      1  not counted\n");
}

TEST(Tbrecords, RestoreCountsUndoesTheLastCountAfterAsking) {
  Station s;
  s.PrintLog(kMonday);
  const std::string afterMonday = s.dir.Read("cassette.rpt");
  const std::string mondayLedger = s.dir.Read("ASRUN/LEDGER.TXT");
  s.PrintLog(kTuesday);
  const std::string afterTuesday = s.dir.Read("cassette.rpt");

  // The question names the log that would be uncounted before the answer is read. A refusal ends
  // with status 1 and leaves the counts alone.
  Station::Result declined = s.Run({"restore-counts"}, "n\n");
  EXPECT_EQ(declined.status, 1);
  EXPECT_NE(declined.out.find("That save counted the as-run log of 2026-12-29"), std::string::npos)
      << declined.out;
  EXPECT_NE(declined.out.find("Nothing was changed."), std::string::npos);
  EXPECT_EQ(s.dir.Read("cassette.rpt"), afterTuesday);

  Station::Result restored = s.Run({"restore-counts"}, "y\n");
  EXPECT_EQ(restored.status, 0) << restored.out;
  EXPECT_EQ(s.dir.Read("cassette.rpt"), afterMonday);
  // The restore leaves cassette.bak in place, so both files now hold Monday's counts. A second
  // restore recognises this by comparing them.
  EXPECT_EQ(s.dir.Read("cassette.bak"), afterMonday);
  // Tuesday's entry must go together with its counts. If it stayed, the log would pass for counted
  // and printing it again would add nothing.
  EXPECT_EQ(s.dir.Read("ASRUN/LEDGER.TXT"), mondayLedger);
  EXPECT_EQ(s.Run({"check"}).status, 0);
  // Tuesday's log is not counted any more: printed again, it counts.
  s.PrintLog(kTuesday);
  EXPECT_EQ(s.dir.Read("cassette.rpt"), afterTuesday);
}

TEST(Tbrecords, RestoreAfterAResetLeavesTheLedger) {
  Station s;
  s.PrintLog(kMonday);
  const std::string counted = s.dir.Read("cassette.rpt");
  const std::string ledger = s.dir.Read("ASRUN/LEDGER.TXT");
  // This save moves the counted state into cassette.bak but adds no ledger entry. The restore that
  // follows undoes a reset and not a count, so Monday must stay in the ledger.
  PlayCounts counts = ReadPlayCountFile(s.dir.Drives());
  counts.Set(1234, 0);  // as the cassette report's reset saves it
  SavePlayCounts(s.dir.Drives(), counts);
  Station::Result restored = s.Run({"restore-counts"}, "yes\n");
  EXPECT_EQ(restored.status, 0);
  EXPECT_EQ(restored.out.find("That save counted"), std::string::npos);
  EXPECT_EQ(s.dir.Read("cassette.rpt"), counted);
  EXPECT_EQ(s.dir.Read("ASRUN/LEDGER.TXT"), ledger);
}

TEST(Tbrecords, NothingToRestoreOrADamagedBak) {
  Station s;
  Station::Result none = s.Run({"restore-counts"}, "y\n");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "There is no cassette.bak to put back: nothing was changed.\n");
  s.dir.Write("cassette.rpt", CountFile({{1234, 1}}));
  // Cutting the first 5 bytes removes one whole line, which leaves 8999 of the 9000. The restore
  // must refuse such a file before it touches cassette.rpt.
  s.dir.Write("cassette.bak", CountFile({}).substr(5));
  Station::Result damaged = s.Run({"restore-counts"}, "y\n");
  EXPECT_EQ(damaged.status, err::InputPastEnd);
  EXPECT_NE(damaged.err.find("cassette.bak is damaged: 8999 lines, not 9000"), std::string::npos)
      << damaged.err;
  EXPECT_EQ(s.dir.Read("cassette.rpt"), CountFile({{1234, 1}}));
}

TEST(Tbrecords, AnInterruptedSaveIsFinishedFirst) {
  Station s;
  RecordsChange::Files files = {{"cassette.rpt", CountFile({{1000, 4}})}};
  // A journal left on disk is a save that was cut short. The next command writes its files out and
  // deletes it before doing its own work, even when that command is check.
  s.dir.Write(kJournalFile, JournalText(files));
  Station::Result check = s.Run({"check"});
  EXPECT_EQ(check.out.substr(0, 47), "An interrupted save was finished from RECORDS.J");
  EXPECT_EQ(s.dir.Read("cassette.rpt"), CountFile({{1000, 4}}));
  EXPECT_FALSE(s.dir.Has(kJournalFile));
}

TEST(Tbrecords, CommandLine) {
  Station s;
  // No command, an unknown one and one too many: each is refused with status 2 and a message that
  // starts with the program's name.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{}, {"verify"}, {"check", "list"}}) {
    Station::Result r = s.Run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("tbrecords: ", 0), 0u) << r.err;
  }
}

// A second restore has nothing left to put back: it says so and changes nothing.
TEST(Tbrecords, ASecondRestoreSaysThereIsNothingToRestore) {
  Station s;
  s.PrintLog(kMonday);
  s.PrintLog(kTuesday);
  ASSERT_EQ(s.Run({"restore-counts"}, "y\n").status, 0);
  const std::string counts = s.dir.Read("cassette.rpt");
  const std::string ledger = s.dir.Read("ASRUN/LEDGER.TXT");
  // The first restore made both count files equal, so this one finds nothing to put back and does
  // not ask the ledger to give up Monday as well.
  Station::Result again = s.Run({"restore-counts"}, "y\n");
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.out, "cassette.rpt already holds the counts of cassette.bak: nothing to restore, "
                       "nothing was changed.\n");
  EXPECT_EQ(s.dir.Read("cassette.rpt"), counts);
  EXPECT_EQ(s.dir.Read("ASRUN/LEDGER.TXT"), ledger);
}

// One of a kind is said in the singular.
TEST(Tbrecords, OneLogIsSaidInTheSingular) {
  Station s;
  s.PrintLog(kTuesday);
  Station::Result check = s.Run({"check"});
  EXPECT_NE(check.out.find("archive ASRUN: 1 log\n"), std::string::npos) << check.out;
  EXPECT_NE(check.out.find("LEDGER.TXT: 1 log counted\n"), std::string::npos) << check.out;
  // Raises the one play in the ledger to two without changing the line's length, which gives
  // exactly one problem for the singular wording.
  s.dir.Write("ASRUN/LEDGER.TXT", s.dir.Read("ASRUN/LEDGER.TXT").replace(
                                      s.dir.Read("ASRUN/LEDGER.TXT").find(" 1 added"), 8, " 2 added"));
  check = s.Run({"check"});
  EXPECT_NE(check.out.find(": 2 plays, but the log has 1\n"), std::string::npos) << check.out;
  EXPECT_NE(check.out.find("\n1 problem found.\n"), std::string::npos) << check.out;
}

// The index read without the files: none when it would have had to be rebuilt.
std::optional<std::vector<history_index::Airing>> IndexedOnly(const Station& s) {
  bool rebuilt = false;
  auto found = history_index::IndexedAirings(
      {"", s.dir.Settings().history},
      {*history::ParseIsoDate("2026-01-01"), *history::ParseIsoDate("2026-12-31")}, "1234",
      [&](const history_index::Station& station, const history_index::Span& span) {
        // This callback is asked for the airings when the index cannot answer by itself. It still
        // returns the real ones, and the flag tells the caller that the answer did not come from
        // the index.
        rebuilt = true;
        return reconcile::AllAirings(station, span);
      });
  if (rebuilt) return std::nullopt;
  return found;
}

TEST(TbrecordsReindex, RebuildsTheIndexFromTheFilesAndThePrintoutKeepsItInStep) {
  Station s;
  s.PrintLog(kMonday);
  Station::Result reindexed = s.Run({"reindex"});
  EXPECT_EQ(reindexed.status, 0) << reindexed.err;
  // Both of Monday's plays are indexed, while IndexedOnly asks for cassette 1234 and so finds one.
  EXPECT_EQ(reindexed.out, "history.sqlite: 2 airings indexed from the day archive's files.\n");
  std::optional<std::vector<history_index::Airing>> monday = IndexedOnly(s);
  ASSERT_TRUE(monday.has_value()) << "a reindexed index is current";
  EXPECT_EQ(monday->size(), 1u);

  // The hook is global to the process. It has to be cleared after Tuesday's printout, or the
  // printout of the 30th would update the index too and the check for a stale index would fail.
  history::KeepInStep(reconcile::IndexInStep);  // as tbutil's main sets it
  s.PrintLog(kTuesday);
  history::KeepInStep({});
  std::optional<std::vector<history_index::Airing>> both = IndexedOnly(s);
  ASSERT_TRUE(both.has_value()) << "the printout's step brought the index up to date";
  ASSERT_EQ(both->size(), 2u);
  EXPECT_EQ(both->back().date, "2026-12-29");

  s.PrintLog(LogBytes({DateRecord(0x12, 0x30, 0x26), Play("1234", 4)}));  // keeps no index
  EXPECT_FALSE(IndexedOnly(s).has_value()) << "behind the archive, it is rebuilt when read";
  // Four airings are Monday's two and one for each later day. Cassette 1234 has one on each of the
  // three days, hence 3 below.
  EXPECT_EQ(s.Run({"reindex"}).out, "history.sqlite: 4 airings indexed from the day archive's files.\n");
  EXPECT_EQ(IndexedOnly(s)->size(), 3u);
}

}  // namespace
}  // namespace tb::records_tool
