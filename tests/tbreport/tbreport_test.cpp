/*
 * Runs the tbreport commands in-process over a small history archive of two days and compares the
 * CSV text, the printed pages and the exit status. The Station fixture writes the archive,
 * captures the printer and fixes today's date, so that projected dates come out the same on every
 * run. Plays are also counted straight from the log bytes, as a check that does not pass through
 * the archive or its index. Later tests add days, count files or a second station to the same
 * directory before running a report again.
 */
#include "tbreport/run_tbreport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "history/day_archive.h"
#include "history/iso_date.h"
#include "play_counts/play_counts.h"
#include "record_layouts/asrun_record.h"
#include "tests/reconcile/reconcile_fixture.h"
#include "tests/support/fakes.h"
#include "tests/support/station_records.h"

namespace tb::report {
namespace {

using namespace tb::testing;

// Record numbers in the reports count the date record as 1, so these airings are records 2, 3 and
// 4. Cassette 5286 airs twice on Monday and once on Tuesday, three plays in all.
const std::vector<asrun::Record> kMonday = {
    DateRecord(0x12, 0x28, 0x26), Aired("5286", Time{8, 0, 0}, Time{8, 0, 1}),
    Aired("1001", {}, Time{8, 0, 31}), Aired("5286", {}, Time{9, 0, 0}, 0x31)};
const std::vector<asrun::Record> kTuesday = {DateRecord(0x12, 0x29, 0x26),
                                             Aired("5286", {}, Time{10, 0, 0})};

// The plays of a cassette in as-run logs, record by record, as the machine wrote them.
int CountedInLogs(const std::vector<std::string>& logs, const std::string& cassette) {
  int plays = 0;
  for (const std::string& log : logs) {
    // Steps by whole records and ignores a shorter remainder at the end. The cassette field is 8
    // characters padded with blanks, so adding four blanks matches four-character numbers only.
    for (std::size_t at = 0; at + asrun::kRecordSize <= log.size(); at += asrun::kRecordSize) {
      plays += static_cast<unsigned char>(log[at]) != asrun::kDateRecord &&
               log.compare(at + asrun::kCassette, 8, cassette + "    ") == 0;
    }
  }
  return plays;
}

struct Station {
  StationDir dir;
  MemoryPrinter printer;
  std::ostringstream out, err;
  Station() {
    history::HistoryWriter writer(dir.Settings().history);
    // Monday's list schedules 5286 once and 1001 once, so the second airing of 5286 has no place
    // in it. Tuesday has a log but no list, which makes its airing unscheduled.
    writer.Add("2026-12-28", {{"JOB1-A-MON.LST", ListFile({Event(1, "NEWS", 60),
                                                           Cart(2, "5286", Time{8, 0, 0}),
                                                           Cart(3, "1001")})},
                              {"ASRUN-000000000001.LOG", LogBytes(kMonday)}});
    writer.Add("2026-12-29", {{"ASRUN-000000000002.LOG", LogBytes(kTuesday)}});
  }
  int Run(const std::vector<std::string>& args) {
    // Only out is emptied between runs. Errors and printed pages pile up, so tests search them for
    // a part or clear the printer themselves.
    out.str("");
    std::istringstream in;
    return program::Run(kProgram, dir.Settings(), args, {in, out, err}, ParseCommandLine,
                        [&](const program::Context& run, const CommandLine& line) {
                          // The fixed date is the report's today: the last 30 days are counted
                          // back from it and the wear dates forward.
                          return RunReport(run.settings, line, printer,
                                           *history::ParseIsoDate("2026-12-31"), run.out, run.err);
                        });
  }
};

TEST(TbreportAirings, EveryAiringOverTwoDatesWithItsStatus) {
  Station s;
  EXPECT_EQ(s.Run({"airings", "--cart", "5286", "--from", "2026-12-28", "--to", "2026-12-29",
                   "--csv", "-"}), 0) << s.err.str();
  EXPECT_EQ(s.out.str(),
            "date,time,cassette,title,duration,vtr,status,list,record\r\n"
            "2026-12-28,08:00:01,5286,NEWS OPEN,00:00:30:00,2,aired,A,2\r\n"
            "2026-12-28,09:00:00,5286,NEWS OPEN,00:00:30:00,2,unscheduled,,4\r\n"
            "2026-12-29,10:00:00,5286,NEWS OPEN,00:00:30:00,2,unscheduled,,2\r\n");
  const std::string csv = s.out.str();
  // One line is the header, and the remaining three must equal the plays found in the raw logs.
  const int rows = static_cast<int>(std::count(csv.begin(), csv.end(), '\n')) - 1;
  EXPECT_EQ(rows, CountedInLogs({LogBytes(kMonday), LogBytes(kTuesday)}, "5286"));

  // Without --csv the report goes to the printer. From the 29th on, only Tuesday's airing is left.
  EXPECT_EQ(s.Run({"airings", "--cart", "5286", "--from", "2026-12-29"}), 0);
  EXPECT_NE(s.printer.output.find("AFFIDAVIT OF PERFORMANCE"), std::string::npos);
  EXPECT_NE(s.printer.output.find("1 airing."), std::string::npos) << s.printer.output;
  EXPECT_NE(s.printer.output.find("Signed: ____"), std::string::npos);
}

TEST(TbreportPlays, PlaysPerCassetteFromTheArchivedLogs) {
  Station s;
  EXPECT_EQ(s.Run({"plays", "--csv", "-"}), 0) << s.err.str();
  EXPECT_EQ(s.out.str(),
            "cassette,title,plays,first,last\r\n"
            "1001,NEWS OPEN,1,2026-12-28,2026-12-28\r\n"
            "5286,NEWS OPEN,3,2026-12-28,2026-12-29\r\n");
  EXPECT_EQ(CountedInLogs({LogBytes(kMonday), LogBytes(kTuesday)}, "5286"), 3);
}

TEST(Tbreport, ExitStatuses) {
  Station s;
  // Status 1 means the report ran and found nothing; status 2 means it could not be run as asked.
  EXPECT_EQ(s.Run({"airings", "--cart", "9999", "--csv", "-"}), 1) << "no results";
  EXPECT_EQ(s.Run({"plays", "--from", "2026-13-01"}), 2) << "a bad date";
  EXPECT_EQ(s.Run({"airings", "--from", "2026-12-01"}), 2) << "neither --cart nor --title";
  EXPECT_EQ(s.Run({"plays", "--from", "2026-12-30", "--to", "2026-12-01"}), 2);
  // The damaged day stays in the archive, so this case comes last: placed earlier, it could give
  // status 2 to the runs that are meant to fail on their arguments.
  std::filesystem::create_directory(s.dir.Path() / "HISTORY/2026-12-30");
  s.dir.Write("HISTORY/2026-12-30/" + history::ManifestName(3), "not a manifest");
  EXPECT_EQ(s.Run({"plays", "--csv", "-"}), 2) << "an unreadable archive";
  EXPECT_NE(s.err.str().find("is damaged"), std::string::npos) << s.err.str();
}

TEST(TbreportExceptions, EveryItemNotAiredPerDateInReconcilesColumns) {
  Station s;
  EXPECT_EQ(s.Run({"exceptions", "--from", "2026-12-28", "--csv", "-"}), 0) << s.err.str();
  // Records 2 and 3 of Monday match the list and are left out. What remains is the extra airing on
  // Monday and the one on Tuesday, which has no list.
  EXPECT_EQ(s.out.str(),
            "date,status,list,record,cassette,title,scheduled,aired,offset_s,duration,vtr,error\r\n"
            "2026-12-28,unscheduled,,4,5286,NEWS OPEN,,09:00:00,,00:00:30:00,2,SKIPPED\r\n"
            "2026-12-29,unscheduled,,2,5286,NEWS OPEN,,10:00:00,,00:00:30:00,2,\r\n");
  EXPECT_EQ(s.Run({"exceptions", "--from", "2026-12-28"}), 0);
  EXPECT_NE(s.printer.output.find("2 exceptions."), std::string::npos) << s.printer.output;
  // No exceptions gives status 1, yet the header line is still written, so a reader of the CSV
  // finds its columns.
  EXPECT_EQ(s.Run({"exceptions", "--from", "2026-12-30", "--csv", "-"}), 1);
  EXPECT_EQ(s.out.str(),
            "date,status,list,record,cassette,title,scheduled,aired,offset_s,duration,vtr,error\r\n");
}

TEST(TbreportIndex, IsRebuiltFromTheFilesOnceTheArchiveMovedOn) {
  Station s;
  const std::vector<std::string> args = {"airings", "--cart", "5286", "--from", "2026-12-01",
                                         "--csv", "-"};
  EXPECT_EQ(s.Run(args), 0);
  const std::string before = s.out.str();
  ASSERT_TRUE(s.dir.Has("HISTORY/history.sqlite"));
  {
    history::HistoryWriter writer(s.dir.Settings().history);
    // This day is added after the index was written, so the next run has to notice that the index
    // is behind; an old index would leave out the row of the 30th.
    writer.Add("2026-12-30", {{"ASRUN-000000000003.LOG",
                               LogBytes({DateRecord(0x12, 0x30, 0x26),
                                         Aired("5286", {}, Time{11, 0, 0})})}});
  }
  EXPECT_EQ(s.Run(args), 0);
  EXPECT_EQ(s.out.str(), before + "2026-12-30,11:00:00,5286,NEWS OPEN,00:00:30:00,2,unscheduled,,2\r\n");
  std::filesystem::remove(s.dir.Path() / "HISTORY/history.sqlite");
  EXPECT_EQ(s.Run(args), 0);
  EXPECT_EQ(s.out.str(), before + "2026-12-30,11:00:00,5286,NEWS OPEN,00:00:30:00,2,unscheduled,,2\r\n")
      << "an index rebuilt from the files is the index kept";
}

TEST(TbreportWear, CassettesByCountWithTheDateEachReachesTheLimit) {
  Station s;
  PlayCounts counts;
  // Three plays are left to the default limit of 500, and at one in ten days they take 30 days:
  // 2026-12-31 becomes 2027-01-30. Cassette 1001 is past the limit and gets today's date, and 4000
  // has no recent play to project from, so its date stays empty.
  counts.Set(5286, 497);  // 3 plays in the last 30 days: 1 a day in ten
  counts.Set(1001, 600);
  counts.Set(4000, 12);
  s.dir.Write("cassette.rpt", PlayCountFileText(counts));
  EXPECT_EQ(s.Run({"wear", "--csv", "-"}), 0) << s.err.str();
  EXPECT_EQ(s.out.str(),
            "cassette,title,plays,last_30_days,reaches_limit\r\n"
            "1001,NEWS OPEN,600,1,2026-12-31\r\n"
            "5286,NEWS OPEN,497,3,2027-01-30\r\n"
            "4000,,12,0,\r\n");
  EXPECT_EQ(s.Run({"wear", "--limit", "1000", "--csv", "-"}), 0);
  // 400 plays remain and the pace is 1 in 30 days, so the limit is 12000 days away, on 2059-11-08.
  EXPECT_NE(s.out.str().find("1001,NEWS OPEN,600,1,2059-11-08\r\n"), std::string::npos) << s.out.str();
  EXPECT_EQ(s.Run({"wear", "--limit", "0"}), 2);
}

// A second station's archive, and its counts beside it.
void AddOtherStation(Station& s) {
  std::filesystem::create_directories(s.dir.Path() / "OTHER");
  history::HistoryWriter writer(s.dir.Path() / "OTHER/HISTORY");
  writer.Add("2026-12-28", {{"ASRUN-000000000009.LOG",
                             LogBytes({DateRecord(0x12, 0x28, 0x26), Aired("7000", {}, Time{7, 0, 0})})}});
  PlayCounts counts;
  counts.Set(7000, 40);
  // The counts lie in the directory that holds the archive, which is where wear looks for each
  // station named with --archive.
  s.dir.Write("OTHER/cassette.rpt", PlayCountFileText(counts));
}

TEST(TbreportStations, PrintedExceptionsAndWearNameEachStation) {
  Station s;
  AddOtherStation(s);
  PlayCounts counts;
  counts.Set(5286, 497);
  s.dir.Write("cassette.rpt", PlayCountFileText(counts));
  for (const char* report : {"exceptions", "wear"}) {
    s.printer.output.clear();
    EXPECT_EQ(s.Run({report, "--archive", "OTHER/HISTORY"}), 0) << s.err.str();
    const std::string& printed = s.printer.output;
    // "Station HISTORY" does not occur inside "Station OTHER/HISTORY", so the two searches cannot
    // find the same heading. The comparisons below then require each cassette to stand under its
    // own station.
    const std::size_t own = printed.find("Station HISTORY");
    const std::size_t other = printed.find("Station OTHER/HISTORY");
    EXPECT_NE(own, std::string::npos) << report << "\n" << printed;
    EXPECT_NE(other, std::string::npos) << report << "\n" << printed;
    EXPECT_LT(own, printed.find("5286")) << report;
    EXPECT_LT(other, printed.find("7000")) << report;
    EXPECT_LT(printed.find("5286"), other) << report;
  }
  EXPECT_EQ(s.Run({"wear", "--archive", "OTHER/HISTORY", "--csv", "-"}), 0) << s.err.str();
  // A station column comes first once a second archive is given. For 7000, 460 plays remain at 1
  // in 30 days, which is 13800 days and ends on 2064-10-12.
  EXPECT_EQ(s.out.str(),
            "station,cassette,title,plays,last_30_days,reaches_limit\r\n"
            "HISTORY,5286,NEWS OPEN,497,3,2027-01-30\r\n"
            "OTHER/HISTORY,7000,NEWS OPEN,40,1,2064-10-12\r\n");
}

}  // namespace
}  // namespace tb::report
