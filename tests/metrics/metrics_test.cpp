/*
 * Checks the metrics text and the file that holds it. Render turns samples into Prometheus text
 * with help and type lines, and Parse reads such text back, keeping only known names with a
 * number. Update merges new samples into what the file already holds and replaces the file. If
 * that fails, the caller sees no exception and the reason goes to the station log.
 */
#include "metrics/metrics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "station_log/station_log.h"
#include "tests/support/fakes.h"

namespace tb {
namespace {

using testing::StationDir;
namespace name = metrics::name;

// Reads the bytes as they are. A file that cannot be opened gives an empty string, which then
// fails the comparison in the test.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Metrics, EachFamilyHasItsHelpAndTypeOnceBeforeItsSamples) {
  const metrics::Samples samples{
      {name::kDailyLastStatus, 57},
      {metrics::Labelled(name::kReconcileItems, "status", "missed"), 2},
      {metrics::Labelled(name::kReconcileItems, "status", "aired"), 140},
      {name::kDailyLastRun, 1798647462}};
  const std::string text = metrics::Render(samples);
  // Both labelled samples belong to one family. A second help line for it would make find and
  // rfind differ.
  EXPECT_EQ(text.find("# HELP tapebank_reconcile_items "),
            text.rfind("# HELP tapebank_reconcile_items "));
  EXPECT_LT(text.find("# TYPE tapebank_reconcile_items gauge\n"),
            text.find("tapebank_reconcile_items{status=\"aired\"} 140\n"));
  // The line break in front ties the match to the start of a line.
  EXPECT_NE(text.find("\ntapebank_daily_last_run_timestamp_seconds 1798647462\n"),
            std::string::npos);
  EXPECT_EQ(text.back(), '\n');
  // Reading the text back must give the same samples, labels included.
  EXPECT_EQ(metrics::Parse(text), samples);
}

TEST(Metrics, ParseLeavesOutWhatItDoesNotKnow) {
  // Dropped are an unknown name, a value that is no number, a name without a value and a comment
  // line. The last line counts even without a line break at its end.
  const metrics::Samples got = metrics::Parse(
      "tapebank_daily_last_status 0\n"
      "someone_elses_metric 3\n"
      "tapebank_lists_built three\n"
      "tapebank_carts_built\n"
      "# tapebank_pull_lists_printed 4\n"
      "tapebank_pull_lists_printed 4");
  EXPECT_EQ(got, (metrics::Samples{{name::kDailyLastStatus, 0}, {name::kPullListsPrinted, 4}}));
}

TEST(Metrics, AnUpdateKeepsWhatItDoesNotReplace) {
  StationDir dir;
  const std::filesystem::path file = dir.Path() / "tapebank.prom";
  metrics::Update(file, {{name::kDailyLastStatus, 0}, {name::kListsBuilt, 4}});
  metrics::Update(file, {{name::kDailyLastStatus, 68}, {name::kRecordsCheckOk, 1}});
  // The status is replaced, the lists built stay from the first call, and the new name is added.
  EXPECT_EQ(metrics::Parse(ReadFile(file)),
            (metrics::Samples{{name::kDailyLastStatus, 68},
                              {name::kListsBuilt, 4},
                              {name::kRecordsCheckOk, 1}}));
  // Nothing is left beside it: the file is replaced by rename.
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"tapebank.prom"}));
}

TEST(Metrics, AFileOfGarbageIsReplacedAndAnUnwritableOneStopsNothing) {
  StationDir dir;
  const std::filesystem::path file = dir.Path() / "tapebank.prom";
  // The length 10 is needed because the text starts with a zero byte, where a plain literal would
  // already end.
  dir.Write("tapebank.prom", std::string("\0\xff\n{{{ 12\n", 10));
  metrics::Update(file, {{name::kPrinterStatus, 95}});
  EXPECT_EQ(ReadFile(file).find("tapebank_printer_status_byte 95\n") != std::string::npos, true);

  // The log must be open before the failing update, or its message would have nowhere to go.
  station_log::Start("test", dir.Path() / "TBUTIL.LOG");
  const std::filesystem::path folder = dir.Path() / "a-folder";
  std::filesystem::create_directory(folder);
  // A folder stands where the file should go, so the write must fail. The caller still carries on.
  EXPECT_NO_THROW(metrics::Update(folder, {{name::kPrinterStatus, 95}}));
  station_log::End(0);
  EXPECT_NE(dir.Read("TBUTIL.LOG").find("metrics not written"), std::string::npos);
  EXPECT_NO_THROW(metrics::Update({}, {{name::kPrinterStatus, 95}}));
}

TEST(Metrics, TimestampsAreSecondsSince1970InUtc) {
  // The clock shows local time; the test's time zone is the machine's.
  const DateTime local = LocalTime(1798647462);
  // LocalTime turns the seconds into the machine's local time and Timestamp turns them back, so
  // the number holds without fixing a time zone.
  EXPECT_EQ(metrics::Timestamp(local), 1798647462);
}

}  // namespace
}  // namespace tb
