// The daily job keeps its day in the day archive, byte for byte, once the lists are copied.
#include <gtest/gtest.h>

#include <tuple>

#include "history/day_archive.h"
#include "history/day_files.h"
#include "history/history_check.h"
#include "tests/playlists/playlists_fixture.h"
#include "tests/support/fault_points.h"

namespace tb::testing {
namespace {

TEST(DailyJobDayArchive, KeepsTheLogTheListsAndTheAsRunLogByteForByte) {
  for (bool pullLists : {true, false}) {
    PipelineStation p;
    p.LayEarlierFiles();
    p.FeedLog();
    p.station.keyboard.Type("AY");
    EXPECT_EQ(p.RunJob(pullLists), "program end 0");
    const std::filesystem::path folder = p.dir.Settings().history;
    std::string date;
    history::DayFiles files;
    // The job's day is found by its job number above 0 and not by its name, so the date is checked
    // below instead of assumed. If several days had such a number, the last would be kept.
    for (const std::string& day : history::Days(folder)) {
      history::DayFiles held = history::CurrentFiles(*history::CurrentManifest(folder, day));
      if (held.job > 0) std::tie(date, files) = std::tie(day, held);
    }
    EXPECT_EQ(files.job, 1) << "one day has the job";
    EXPECT_EQ(date, "1991-03-15") << "the sign-off line's date";
    EXPECT_EQ(history::ReadDayFile(folder, date, files.programLog), p.dir.Read("LOG-MON.DAT"));
    // With no lists the loop below would check nothing and still pass.
    ASSERT_FALSE(files.lists.empty());
    // Names in the archive carry five characters before the list's own name; substr(5) cuts them
    // off to find the file the job left in its directory.
    for (const std::string& name : files.lists) {
      EXPECT_EQ(history::ReadDayFile(folder, date, name), p.dir.Read(name.substr(5)));
    }
    EXPECT_TRUE(history::CheckHistory(folder).problems.empty());
  }
}

TEST(DailyJobDayArchive, AFullDayArchiveDiskStopsTheJobWithTheErrorWindow) {
  PipelineStation p;
  p.LayEarlierFiles();
  p.FeedLog();
  p.station.keyboard.Type("AY");
  std::string found = WithFullFolder(p.dir.Settings().history, [&]() -> std::string {
    std::string ending = p.RunJob(true);
    if (ending != "error 61") return "ended: " + ending;
    // Error 61 alone is not enough: a job stopped while archiving must leave no day that Days
    // would list.
    if (!history::Days(p.dir.Settings().history).empty()) return "a day was half written";
    return "";
  });
  EXPECT_EQ(found, "");
}

}  // namespace
}  // namespace tb::testing
