// Two years of the day archive: 730 days of four lists of 1,800 carts and an as-run log of
// 1,800 plays. Measures one day's archiving step, tbrecords check of the two years against
// sha256sum of the same files, and tbreport airings of one cassette over the two years
// against grep -c of the cassette over the archived logs; says the archive's size. Then a day's
// step with the index kept, whole and as the station's two steps of a day.
// Usage: tb_history_bench BIN_DIR [runs]   (in a scratch directory)
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/process_timing.h"
#include "history/day_archive.h"
#include "history/iso_date.h"
#include "record_layouts/asrun_record.h"
#include "record_layouts/playlist_record.h"
#include "reconcile/day_airings.h"

namespace {

namespace fs = std::filesystem;
using namespace tb;
using bench::Timing;

constexpr int kDays = 730;
constexpr int kBreaks = 300;
constexpr int kCartsPerBreak = 6;
constexpr const char* kCart = "5286";

std::string Cassette(int day, int cart) {
  return std::to_string(1000 + (cart * 7 + day * 13) % 9000) + "    ";
}

std::vector<history::NewFile> Day(int day) {
  std::vector<history::NewFile> files;
  std::string lists[4], log;
  for (int b = 0; b < kBreaks; ++b) {
    std::string& list = lists[b * 4 / kBreaks];
    const int start = 6 * 3600 + b * 288;
    std::string event = playlist::RecordTemplate();
    event[playlist::kKind] = static_cast<char>(playlist::kEventKind);
    list += event;
    for (int c = 0; c < kCartsPerBreak; ++c) {
      const std::string id = Cassette(day, b * kCartsPerBreak + c);
      std::string rec = playlist::RecordTemplate();
      rec[playlist::kKind] = static_cast<char>(playlist::kCartKind);
      const int second = (start + c * 30) % 86400;
      if (c == 0) playlist::SetClock(rec, playlist::kTime, {second / 3600, second / 60 % 60, second % 60});
      rec.replace(playlist::kCartId, playlist::kCartIdLength, id);
      list += rec;
      asrun::Record play;
      play.fill(0xFF);
      play[asrun::kKind] = asrun::kEventKind;
      std::copy(rec.begin() + 13, rec.begin() + 16, play.begin() + asrun::kScheduledSeconds);
      std::copy(id.begin(), id.end(), play.begin() + asrun::kCassette);
      play[asrun::kActualSeconds] = playlist::PackedBcd(second % 60);
      play[asrun::kActualMinutes] = playlist::PackedBcd(second / 60 % 60);
      play[asrun::kActualHours] = playlist::PackedBcd(second / 3600);
      play[asrun::kVtr] = static_cast<std::uint8_t>(c % 4 + 1);
      log.append(play.begin(), play.end());
    }
  }
  for (int l = 0; l < 4; ++l) {
    files.push_back({"JOB1-" + std::string(1, static_cast<char>('A' + l)) + "-MON.LST", lists[l]});
  }
  files.push_back({"ASRUN-" + std::to_string(100000000000 + day) + ".LOG", log});
  return files;
}

// Lines of text of a program log's or an extract's size, ended CR LF.
std::string ProgramText(int lines, int width) {
  std::string text;
  for (int i = 0; i < lines; ++i) {
    text += std::string(width - 2, static_cast<char>('A' + i % 26)) + "\r\n";
  }
  return text;
}

// The step that adds the files to the date, timed in ms onto `times`.
void TimedAdd(history::HistoryWriter& writer, const std::string& date,
              const std::vector<history::NewFile>& files, std::vector<double>& times) {
  const auto start = std::chrono::steady_clock::now();
  writer.Add(date, files);
  const auto end = std::chrono::steady_clock::now();
  times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
}

// "what: median 1.23 ms, max 4.56 ms" of the times, which it sorts.
void ReportSteps(const char* what, std::vector<double>& times) {
  std::sort(times.begin(), times.end());
  std::printf("%s: median %.2f ms, max %.2f ms\n", what, times[times.size() / 2], times.back());
}

std::uintmax_t FolderBytes(const fs::path& folder) {
  std::uintmax_t bytes = 0;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) bytes += e.file_size();
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tb_history_bench BIN_DIR [runs]\n");
    return 2;
  }
  const std::string bin = argv[1];
  const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
  const auto first = *history::ParseIsoDate("2025-01-01");
  std::vector<double> steps;
  {
    history::HistoryWriter writer("HISTORY");
    for (int d = 0; d < kDays; ++d) {
      TimedAdd(writer, history::IsoDate(first + std::chrono::days{d}), Day(d), steps);
    }
  }
  const std::uintmax_t bytes = FolderBytes("HISTORY");
  std::printf("archive: %d days, %.1f MB (%.0f kB a day)\n", kDays, bytes / 1e6, bytes / 1e3 / kDays);
  ReportSteps("archiving a day's step", steps);

  std::string files = "find HISTORY -type f ! -name '*.LCK' -print0 | xargs -0 ";
  Timing check, sha, report, grep, reindex;
  const std::vector<std::string> airings = {bin + "/tbreport", "airings", "--cart",  kCart,
                                            "--from", "2025-01-01", "--to", "2026-12-31",
                                            "--csv",  "airings.csv"};
  const std::vector<std::string> grepCount = {
      "sh", "-c", "grep -c " + std::string(kCart) + " HISTORY/*/ASRUN-*.LOG"};
  bool ok = bench::Time(runs, {"sh", "-c", "TB_HISTORY=HISTORY " + bin + "/tbrecords check"}, check, 1) &&
            bench::Time(runs, {"sh", "-c", files + "sha256sum"}, sha) &&
            bench::Time(runs, airings, report, 1) && bench::Time(runs, grepCount, grep, 1) &&
            bench::Time(1, {"sh", "-c", "TB_HISTORY=HISTORY " + bin + "/tbrecords reindex"}, reindex);
  // The report against grep -c in pairs (a median of three runs of each alone moved between
  // 0.11 and 0.20 from one run of the benchmark to the next).
  Timing ratio;
  ok = ok && bench::TimeRatio(std::max(runs, 21), airings, grepCount, ratio, 1);
  if (!ok) {
    std::fprintf(stderr, "a program failed\n");
    return 1;
  }
  bench::Report("tbrecords check, two years", check, 34);
  bench::Report("sha256sum of the same files", sha, 34);
  bench::Report("tbreport airings, two years", report, 34);
  bench::Report("grep -c of the cassette", grep, 34);
  bench::Report("tbrecords reindex, two years", reindex, 34);
  // A day more with the index kept in step, as tbutil keeps it.
  std::vector<double> indexed;
  {
    history::HistoryWriter writer("HISTORY", tb::reconcile::IndexInStep);
    for (int d = kDays; d < kDays + 5; ++d) {
      TimedAdd(writer, history::IsoDate(first + std::chrono::days{d}), Day(d), indexed);
    }
  }
  ReportSteps("archiving a day's step, index kept", indexed);
  // The two steps a day takes at the station, each with the index kept: the daily job's (the
  // program log, its extract and the lists, for a date not yet aired) and, once aired, the
  // as-run printout's (the day's log, reconciled against those lists).
  std::vector<double> job, printout;
  {
    history::HistoryWriter writer("HISTORY", tb::reconcile::IndexInStep);
    for (int d = kDays + 5; d < kDays + 10; ++d) {
      std::vector<history::NewFile> lists = Day(d);
      const history::NewFile log = lists.back();
      lists.pop_back();
      lists.push_back({"JOB1-LOG-MON.DAT", ProgramText(1800, 80)});
      lists.push_back({"JOB1-EXT-MON.DAT", ProgramText(1728, 129)});
      const std::string date = history::IsoDate(first + std::chrono::days{d});
      TimedAdd(writer, date, lists, job);
      TimedAdd(writer, date, {log}, printout);
    }
  }
  ReportSteps("the daily job's step, index kept", job);
  ReportSteps("the as-run printout's step, index kept", printout);
  std::printf("check / sha256sum: %.2f (goal <= 2)\n", check.median / sha.median);
  std::printf("airings / grep -c: %.2f in %d pairs (min %.2f, max %.2f; goal <= 0.2), "
              "airings %.1f ms (goal <= 50)\n",
              ratio.median, std::max(runs, 21), ratio.min, ratio.max, report.median);
  std::printf("reindex: %.1f s (goal <= 20)\n", reindex.median / 1000);
  return 0;
}
