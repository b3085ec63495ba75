/*
 * Checks that the SQLite index of airings answers as the day files do, whether it is kept up step
 * by step or rebuilt. FromFiles and BusyDays play the reader of the files and make up airings from
 * the archive's dates. One of them is handed to IndexStep, RebuildIndex and IndexedAirings alike,
 * and an archive must stay with the same one, or index and files would differ. Whether the reader
 * was called tells if the index was used or had to be made again.
 */
#include "history_index/airings_index.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "history/day_archive.h"
#include "history/iso_date.h"
#include "platform/core/error.h"
#include "tests/support/fakes.h"

namespace tb::history_index {
namespace {

using namespace tb::testing;
namespace fs = std::filesystem;

// The files' airings as a test reads them: each file of a day one airing of cassette 5286.
std::vector<Airing> FromFiles(const Station& station, const Span& span) {
  std::vector<Airing> airings;
  for (const std::string& date : history::Days(station.history)) {
    // ISO dates sort as text in date order, so plain string comparison works. Both ends of the
    // span are included.
    if (date < history::IsoDate(span.from) || date > history::IsoDate(span.to)) continue;
    const std::optional<history::Manifest> m = history::CurrentManifest(station.history, date);
    for (std::size_t f = 0; f < m->files.size(); ++f) {
      // Only the number of files counts, not what they hold: a day with two gives 08:00:00 as
      // record 1 and 08:00:01 as record 2. The single digit limits a day to ten files.
      airings.push_back({station.name, date, "08:00:0" + std::to_string(f), "5286", "NEWS OPEN",
                         "00:00:30:00", "2", "aired", "A", f + 1});
    }
  }
  return airings;
}

// Wide enough for the dates this file adds, all in December 2026; a day outside it would be
// missing from the results without an error.
const Span kAll{*history::ParseIsoDate("2026-01-01"), *history::ParseIsoDate("2026-12-31")};

struct Archive {
  StationDir dir;
  fs::path Folder() const { return dir.Path() / "HISTORY"; }
  // A writer that keeps the index in step with it, or (`inStep` false) one that does not.
  void Add(const std::string& date, const std::string& name, bool inStep = true) const {
    // An empty AfterStep leaves the index untouched while the archive moves on, which is how a
    // test gets an index that is behind.
    history::HistoryWriter writer(Folder(), inStep ? Kept() : history::AfterStep{});
    writer.Add(date, {{name, date + name}});
  }
  void Remove(const std::string& date) const {
    history::HistoryWriter writer(Folder(), Kept());
    writer.RemoveDays({date});
  }
  static history::AfterStep Kept() {
    return [](const fs::path& history, const history::StepDone& step) {
      IndexStep(history, step, FromFiles);
    };
  }
  // The index's airings; `rebuilt` says whether it had to read the files for them.
  std::vector<Airing> Indexed(bool& rebuilt) const {
    // Cleared first, then set only if the reader is called, so one variable can serve several
    // calls in a test.
    rebuilt = false;
    std::optional<std::vector<Airing>> found =
        IndexedAirings({"", Folder()}, kAll, "5286", [&](const Station& s, const Span& span) {
          rebuilt = true;
          return FromFiles(s, span);
        });
    EXPECT_TRUE(found.has_value());
    return found.value_or(std::vector<Airing>{});
  }
};

// Date, time and record tell the made-up airings of an archive apart, so comparing these keys
// compares both content and order. The cassette is left out, as the queries already select by it.
std::vector<std::string> Keys(const std::vector<Airing>& airings) {
  std::vector<std::string> keys;
  for (const Airing& a : airings) keys.push_back(a.date + " " + a.time + " " + std::to_string(a.record));
  return keys;
}

TEST(IndexStep, EachStepBringsAnIndexThatWasCurrentUpToDate) {
  Archive a;
  a.Add("2026-12-28", "ASRUN-1.LOG");
  // The result is the number of airings written: one file so far, so one.
  EXPECT_EQ(RebuildIndex(a.Folder(), FromFiles), 1u);
  a.Add("2026-12-29", "ASRUN-2.LOG");
  a.Add("2026-12-28", "ASRUN-3.LOG");  // a second step of a day already indexed
  bool rebuilt = true;
  const std::vector<Airing> kept = a.Indexed(rebuilt);
  EXPECT_FALSE(rebuilt) << "the steps kept the index current";
  EXPECT_EQ(Keys(kept), Keys(FromFiles({"", a.Folder()}, kAll)));
  // Two files of the 28th and one of the 29th.
  EXPECT_EQ(kept.size(), 3u);

  a.Remove("2026-12-28");
  const std::vector<Airing> pruned = a.Indexed(rebuilt);
  EXPECT_FALSE(rebuilt);
  EXPECT_EQ(Keys(pruned), std::vector<std::string>{"2026-12-29 08:00:00 1"});

  // Rebuilt from the files, the index is the one kept step by step.
  RebuildIndex(a.Folder(), FromFiles);
  // Compared with the keys from before the rebuild, so an airing of the removed day left behind by
  // either way would show.
  EXPECT_EQ(Keys(a.Indexed(rebuilt)), Keys(pruned));
  EXPECT_FALSE(rebuilt);
}

TEST(IndexStep, AnIndexBehindOrMissingIsLeftForItsReader) {
  Archive a;
  a.Add("2026-12-28", "ASRUN-1.LOG");
  EXPECT_FALSE(fs::exists(a.Folder() / kIndexFile)) << "a step makes no index";
  RebuildIndex(a.Folder(), FromFiles);
  a.Add("2026-12-29", "ASRUN-2.LOG", false);  // a step that did not keep it (cut short)
  a.Add("2026-12-30", "ASRUN-3.LOG");         // the next one cannot: the index is behind
  bool rebuilt = false;
  EXPECT_EQ(a.Indexed(rebuilt).size(), 3u);
  EXPECT_TRUE(rebuilt);
  fs::remove(a.Folder() / kIndexFile);
  // With the file gone the reader still gets its three airings, taken from the day files.
  EXPECT_EQ(a.Indexed(rebuilt).size(), 3u);
  EXPECT_TRUE(rebuilt);
}

TEST(RebuildIndex, AnIndexThatCannotBeWrittenIsSaid) {
  Archive a;
  a.Add("2026-12-28", "ASRUN-1.LOG");
  fs::create_directory(a.Folder() / kIndexFile);  // no file can stand there
  try {
    RebuildIndex(a.Folder(), FromFiles);
    ADD_FAILURE() << "no error";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::PathFileAccessError);
    // The message must name the index file, so that whoever reads it knows which path failed.
    EXPECT_NE(std::string(e.what()).find(kIndexFile), std::string::npos) << e.what();
  }
}

// Each row the SQL gives on the archive's index, its columns joined by '|' as sqlite3 shows them.
std::vector<std::string> Rows(const fs::path& history, const std::string& sql) {
  sqlite3* db = nullptr;
  std::vector<std::string> rows;
  EXPECT_EQ(sqlite3_open((history / kIndexFile).c_str(), &db), SQLITE_OK);
  // Captures nothing, so that it converts to the plain function pointer sqlite3_exec takes; the
  // rows travel through the void pointer. Returning anything but 0 would stop the query.
  auto take = [](void* out, int columns, char** values, char**) {
    std::string row;
    // SQLite passes a NULL column as a null pointer, which can't be made into a string, so it
    // becomes empty text.
    for (int c = 0; c < columns; ++c) row += (c ? "|" : "") + std::string(values[c] ? values[c] : "");
    static_cast<std::vector<std::string>*>(out)->push_back(row);
    return 0;
  };
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), take, &rows, &error), SQLITE_OK) << (error ? error : "");
  // The message is SQLite's own allocation and must go back to it; a null pointer is allowed here.
  sqlite3_free(error);
  sqlite3_close(db);
  return rows;
}

// Busy days' airings as a test reads them: 40 a day, of five cassettes, five at each time.
std::vector<Airing> BusyDays(const Station& station, const Span& span) {
  std::vector<Airing> airings;
  for (const std::string& date : history::Days(station.history)) {
    if (date < history::IsoDate(span.from) || date > history::IsoDate(span.to)) continue;
    for (std::size_t i = 0; i < 40; ++i) {
      // i / 5 gives eight times, 08:00 to 08:07. Steps of 3 modulo 5 visit all five remainders, so
      // the five airings at one time are of five different cassettes, 5282 to 5286, and each
      // cassette has eight a day. The date's last character shifts the order from day to day: '1'
      // is 49, so the 1st begins with 5286.
      airings.push_back({station.name, date, "08:0" + std::to_string(i / 5) + ":00",
                         std::to_string(5282 + (i * 3 + date.back()) % 5), "NEWS OPEN",
                         "00:00:30:00", "2", "aired", "A", i + 1});
    }
  }
  return airings;
}

struct BusyArchive : Archive {
  BusyArchive() {
    // The 4th is left out to give the span tests a day without airings. Four days of 40 make 160
    // rows.
    for (const char* date : {"2026-12-01", "2026-12-02", "2026-12-03", "2026-12-05"}) {
      Add(date, "ASRUN-1.LOG", false);
    }
    // The days were added without the index, so it is built once here, with the reader that Of
    // uses too.
    RebuildIndex(Folder(), BusyDays);
  }
  std::vector<Airing> Of(const std::string& cassette, const char* from, const char* to) const {
    const Span span{*history::ParseIsoDate(from), *history::ParseIsoDate(to)};
    return IndexedAirings({"", Folder()}, span, cassette, BusyDays).value_or(std::vector<Airing>{});
  }
};

TEST(IndexLayout, OneIndexByDateThatAQueryByCassetteAloneSkipsThrough) {
  BusyArchive a;
  // The whole SQL text is compared, so a change in the index's name, its columns or their order
  // fails here.
  EXPECT_EQ(Rows(a.Folder(), "SELECT name, sql FROM sqlite_master WHERE type = 'index'"
                             " AND tbl_name = 'airings'"),
            std::vector<std::string>{
                "airings_by_date|CREATE INDEX airings_by_date ON airings(date, cassette, time)"});
  // The statistics taken, an engineer's query by cassette alone seeks date by date instead of
  // scanning the table.
  const std::vector<std::string> plan = Rows(
      a.Folder(), "EXPLAIN QUERY PLAN SELECT date, time, status FROM airings WHERE cassette = '5286'");
  ASSERT_EQ(plan.size(), 1u);
  // ANY(date) is SQLite's skip-scan. It is chosen only when the statistics show that the leading
  // column repeats often enough, here 40 rows to a date.
  EXPECT_NE(plan[0].find("USING INDEX airings_by_date (ANY(date) AND cassette=?)"), std::string::npos)
      << plan[0];
}

TEST(IndexLayout, ACassetteOverAnySpanIsWhatTheFilesHold) {
  BusyArchive a;
  struct Case {
    const char* from;
    const char* to;
  };
  // In turn: exactly the days held, a wider span, one day, the missing 4th, a span running past
  // the end, one wholly after, and one with its ends reversed. At eight airings a day the first
  // gives 32; the 4th and the last two give none.
  for (const Case& c : {Case{"2026-12-01", "2026-12-05"}, Case{"2026-11-01", "2027-01-31"},
                        Case{"2026-12-02", "2026-12-02"}, Case{"2026-12-04", "2026-12-04"},
                        Case{"2026-12-03", "2026-12-30"}, Case{"2027-01-01", "2027-12-31"},
                        Case{"2026-12-03", "2026-12-02"}}) {
    std::vector<Airing> expected;
    const Span span{*history::ParseIsoDate(c.from), *history::ParseIsoDate(c.to)};
    for (Airing& x : BusyDays({"", a.Folder()}, span)) {
      if (x.cassette == "5284") expected.push_back(std::move(x));
    }
    EXPECT_EQ(Keys(a.Of("5284", c.from, c.to)), Keys(expected)) << c.from << " to " << c.to;
  }
}

TEST(IndexLayout, AnIndexOfTheEarlierLayoutIsRebuiltNeverWrittenInto) {
  BusyArchive a;
  // As earlier versions left it: by cassette, and no layout in `meta`.
  Rows(a.Folder(), "DROP INDEX airings_by_date; DELETE FROM meta WHERE key = 'layout';"
                   " CREATE INDEX airings_by_cassette ON airings(cassette, date, time);"
                   " CREATE INDEX airings_by_date ON airings(date)");
  history::HistoryWriter writer(a.Folder(), [](const fs::path& history, const history::StepDone& step) {
    IndexStep(history, step, BusyDays);
  });
  writer.Add("2026-12-06", {{"ASRUN-1.LOG", "the sixth"}});
  // Still the four days' rows: the step of the 6th must leave an index of another layout alone.
  EXPECT_EQ(Rows(a.Folder(), "SELECT count(*) FROM airings"), std::vector<std::string>{"160"})
      << "a step wrote into the earlier layout";
  // This read rebuilds the index: five days of eight airings are 40, and the table then holds five
  // times 40, or 200.
  EXPECT_EQ(a.Of("5284", "2026-12-01", "2026-12-31").size(), 40u);
  EXPECT_EQ(Rows(a.Folder(), "SELECT count(*) FROM airings"), std::vector<std::string>{"200"});
  EXPECT_EQ(Rows(a.Folder(), "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'airings'"),
            std::vector<std::string>{"airings_by_date"});
}

}  // namespace
}  // namespace tb::history_index
