/*
 * Collects the outcome of one daily job run as samples and passes them on in a single update.
 * Time, status and printer state go out for every run; the last success and the counts are added
 * only for status 0. Those counts are read back from the log and list files on disk, and a file
 * that raises an Error on reading adds nothing instead of failing the job.
 */
#include "playlists/daily_job_metrics.h"

#include <utility>

#include "metrics/metrics.h"
#include "platform/core/error.h"
#include "platform/files/dos_files.h"
#include "printout/printer_ready.h"
#include "record_layouts/playlist_record.h"

namespace tb {

namespace {

constexpr std::size_t kLongestFile = 16u << 20;

// Lines of a text file (CR LF each), 0 when it cannot be read.
int LinesOf(App& app, const std::string& name) {
  try {
    const std::string text = dos::ReadAll(app.settings.drives, name, kLongestFile);
    int lines = 0;
    // Counts line feeds, so a last line without one isn't counted.
    for (char c : text) lines += c == '\n';
    return lines;
  } catch (const Error&) {
    return 0;
  }
}

// The day's lists that hold records, and their cart records.
std::pair<int, int> ListsAndCarts(App& app, const std::string& day) {
  int lists = 0;
  int carts = 0;
  for (const std::string& name : dos::Match(app.settings.drives, "?-" + day + ".LST")) {
    try {
      // A failed read skips this list alone, before it is counted.
      const std::string bytes = dos::ReadAll(app.settings.drives, name, kLongestFile);
      if (bytes.empty()) continue;
      ++lists;
      // Stops before a partial record at the end, so bytes[at] is always the first byte of a whole
      // one.
      for (std::size_t at = 0; at + kPlaylistRecordSize <= bytes.size();
           at += kPlaylistRecordSize) {
        carts += static_cast<std::uint8_t>(bytes[at]) == playlist::kCartKind;
      }
    } catch (const Error&) {
    }
  }
  return {lists, carts};
}

}  // namespace

void NoteDailyJobMetrics(App& app, const std::string& day, int status, PullLists mode) {
  // With no metrics configured, neither the printer nor the files are consulted.
  if (app.settings.metrics.empty()) return;
  namespace name = metrics::name;
  const double now = metrics::Timestamp(app.dev.clock.Now());
  metrics::Samples samples{{name::kDailyLastRun, now},
                           {name::kDailyLastStatus, status},
                           {name::kPrinterStatus, PrinterStatus(app.dev.printer)}};
  if (status == 0) {
    const auto [lists, carts] = ListsAndCarts(app, day);
    samples[name::kDailyLastSuccess] = now;
    samples[name::kLogLines] = LinesOf(app, "LOG-" + day + ".DAT");
    samples[name::kListsBuilt] = lists;
    samples[name::kCartsBuilt] = carts;
    samples[name::kPullListsPrinted] = mode == PullLists::Printed ? lists : 0;
  }
  metrics::Update(app.settings.metrics, samples);
}

}  // namespace tb
