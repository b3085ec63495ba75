#include "history_index/airings_index.h"

#include <gtest/gtest.h>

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
    if (date < history::IsoDate(span.from) || date > history::IsoDate(span.to)) continue;
    const std::optional<history::Manifest> m = history::CurrentManifest(station.history, date);
    for (std::size_t f = 0; f < m->files.size(); ++f) {
      airings.push_back({station.name, date, "08:00:0" + std::to_string(f), "5286", "NEWS OPEN",
                         "00:00:30:00", "2", "aired", "A", f + 1});
    }
  }
  return airings;
}

const Span kAll{*history::ParseIsoDate("2026-01-01"), *history::ParseIsoDate("2026-12-31")};

struct Archive {
  StationDir dir;
  fs::path Folder() const { return dir.Path() / "HISTORY"; }
  // A writer that keeps the index in step with it, or (`inStep` false) one that does not.
  void Add(const std::string& date, const std::string& name, bool inStep = true) const {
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

std::vector<std::string> Keys(const std::vector<Airing>& airings) {
  std::vector<std::string> keys;
  for (const Airing& a : airings) keys.push_back(a.date + " " + a.time + " " + std::to_string(a.record));
  return keys;
}

TEST(IndexStep, EachStepBringsAnIndexThatWasCurrentUpToDate) {
  Archive a;
  a.Add("2026-12-28", "ASRUN-1.LOG");
  EXPECT_EQ(RebuildIndex(a.Folder(), FromFiles), 1u);
  a.Add("2026-12-29", "ASRUN-2.LOG");
  a.Add("2026-12-28", "ASRUN-3.LOG");  // a second step of a day already indexed
  bool rebuilt = true;
  const std::vector<Airing> kept = a.Indexed(rebuilt);
  EXPECT_FALSE(rebuilt) << "the steps kept the index current";
  EXPECT_EQ(Keys(kept), Keys(FromFiles({"", a.Folder()}, kAll)));
  EXPECT_EQ(kept.size(), 3u);

  a.Remove("2026-12-28");
  const std::vector<Airing> pruned = a.Indexed(rebuilt);
  EXPECT_FALSE(rebuilt);
  EXPECT_EQ(Keys(pruned), std::vector<std::string>{"2026-12-29 08:00:00 1"});

  // Rebuilt from the files, the index is the one kept step by step.
  RebuildIndex(a.Folder(), FromFiles);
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
    EXPECT_NE(std::string(e.what()).find(kIndexFile), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tb::history_index
