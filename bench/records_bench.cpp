// Play counts and the as-run printout against a plain copy of the same bytes: load and save of
// cassette.rpt (the save with its atomic replace), and the printout of a full 600-record log.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "asrun/asrun_listing.h"
#include "platform/core/settings.h"
#include "platform/files/dos_files.h"
#include "play_counts/count_plays.h"
#include "play_counts/kept_asrun_log.h"
#include "play_counts/play_counts.h"
#include "play_counts/records_lock.h"

namespace {

using namespace tb;

// Takes the printout and drops it, adding up the bytes, so that the timings cover the making of
// the text and no device.
class NullChannel : public PrinterChannel {
 public:
  void Write(std::string_view bytes) override { written += bytes.size(); }
  void Close() override {}
  std::size_t written = 0;
};

// Reports itself ready at every query, so the printout never has to deal with a printer that is
// not.
class NullPrinter : public Printer {
 public:
  std::unique_ptr<PrinterChannel> Open() override { return std::make_unique<NullChannel>(); }
  std::uint8_t Status() override { return kPrinterReady; }
};

// Times the work in this process, with no warm-up run left out. The median is the element at half
// the count, the upper middle one when runs is even.
double MedianMs(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// ms / baseMs is how many times the baseline the work took: 3 ms against 2 ms prints as 1.50 x.
void Report(const char* what, double ms, const char* baseline, double baseMs) {
  std::printf("%-36s %8.3f ms  %7.2f x %s (%.3f ms)\n", what, ms, ms / baseMs, baseline, baseMs);
}

// Builds a log of the greatest length, kMaxRecords: the date record first, then events. Fields not
// set here stay 0xFF.
std::string FullLog() {
  std::string log;
  for (std::size_t i = 0; i < asrun::kMaxRecords; ++i) {
    asrun::Record r;
    r.fill(0xFF);
    r[asrun::kKind] = i == 0 ? asrun::kDateRecord : asrun::kEventKind;
    // 13 shares no factor with 9000, so no cassette number repeats within the 600 records and the
    // count has as many different cassettes as it has plays.
    std::string cassette = std::to_string(1000 + i * 13 % 9000) + "    ";
    std::copy(cassette.begin(), cassette.end(), r.begin() + asrun::kCassette);
    r[asrun::kLogMonth] = 0x03;
    r[asrun::kDurationSeconds] = 0x30;
    r[asrun::kVtr] = static_cast<std::uint8_t>(i % 4 + 1);
    log.append(r.begin(), r.end());
  }
  return log;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 21;
  std::string dir = (std::filesystem::temp_directory_path() / "tb-records-bench.XXXXXX").string();
  if (!mkdtemp(dir.data())) return 1;
  // The defaults, whatever the environment holds: every file in the scratch directory.
  const Settings settings = settings::Read(
      [](const std::string&) -> std::optional<std::string> { return std::nullopt; }, dir);
  const dos::Drives& drives = settings.drives;
  std::filesystem::create_directory(drives.b);

  PlayCounts counts;
  // Fills every seventh cassette with a count from 0 to 499, for a table with figures of differing
  // lengths.
  for (int c = kFirstCassette; c <= kLastCassette; c += 7) counts.Set(c, c % 500);
  // The file must exist before the measurements below, which read it.
  SavePlayCounts(drives, counts);
  // The copy reads the file and writes it again, while the save starts from a table in memory; the
  // ratio compares those two whole jobs.
  double copyCounts = MedianMs(
      runs, [&] { dos::WriteAll(drives, "copy.rpt", dos::ReadAll(drives, kPlayCountFile)); });
  // The same copy through an atomic replace, to tell the cost of the replacing from that of
  // producing the file's contents.
  double atomicCopy = MedianMs(runs, [&] {
    dos::ReplaceAtomically(drives, "copy.rpt", dos::ReadAll(drives, kPlayCountFile));
  });
  double save = MedianMs(runs, [&] { SavePlayCounts(drives, counts); });
  Report("load cassette.rpt", MedianMs(runs, [&] { ReadPlayCountFile(drives); }),
         "reading its bytes", MedianMs(runs, [&] { dos::ReadAll(drives, kPlayCountFile); }));
  Report("save cassette.rpt", save, "a plain copy", copyCounts);
  Report("save cassette.rpt", save, "an atomic copy", atomicCopy);

  // Written once, before print is first called, as every run reads it again.
  dos::WriteAll(drives, asrun::kLogFile, FullLog());
  NullPrinter printer;
  // One run is reading the log, counting it and printing it. The table is new each time, so counts
  // do not pile up from run to run, and it is not saved.
  auto print = [&] {
    asrun::AsRunLog log = asrun::ReadAsRunLog(settings);
    PlayCounts table;
    asrun::CountPlays(log.records, table);
    asrun::PrintAsRunLog(printer, log.records);
  };
  double printout = MedianMs(runs, print);
  Report("as-run printout, 600 records", printout, "a plain copy",
         MedianMs(runs, [&] {
           dos::WriteAll(drives, "B:COPY.LOG", dos::ReadAll(drives, asrun::kLogFile));
         }));
  Report("records' lock, taken and let go", MedianMs(runs, [&] {
           // The lock is let go when the lambda ends, so the time covers both taking and releasing
           // it.
           RecordsLock lock(settings, "bench", [](const std::string&) {});
         }),
         "the printout alone", printout);
  // The printout holds the records' lock for its count, lets it go while it prints and takes
  // it again for its usage block.
  Report("as-run printout, records locked", MedianMs(runs, [&] {
           RecordsLock lock(settings, "bench", [](const std::string&) {});
           // The order follows the real printout: taken, released while printing, taken again, and
           // released at the end of the lambda.
           lock.LetGo();
           print();
           lock.TakeAgain([](const std::string&) {});
         }),
         "the printout alone", printout);

  std::filesystem::remove_all(dir);
  return 0;
}
