// A day's printing to PDF: four pull lists and a 10-page as-run log, as PICKPRT and tbutil
// print them, drawn by tbprint against the pipeline a Linux user would otherwise type for the
// same text (iconv -f CP437 -t UTF-8 | paps | ps2pdf), and by the renderer in-process.
// Usage: tb_pages_bench BIN_DIR [runs]
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "asrun/asrun_listing.h"
#include "pages/drawing.h"
#include "pages/pages.h"
#include "pickprt/pull_list.h"
#include "pickprt/pull_page.h"
#include "platform/core/cp437.h"
#include "record_layouts/asrun_record.h"

namespace {

using namespace tb;

// Upper limit in milliseconds for the median of a whole tbprint run, tested at the end of main.
constexpr double kGoalMs = 50;

// Collects the listing's output in the caller's string, which must outlive the channel. Close does
// nothing, so the text can still be read and added to afterwards.
class StringChannel : public PrinterChannel {
 public:
  explicit StringChannel(std::string& out) : out_(out) {}
  void Write(std::string_view bytes) override { out_ += bytes; }
  void Close() override {}

 private:
  std::string& out_;
};

// Four lists of a busy day, 120 carts each, neighbours sharing some.
std::string PullLists() {
  std::vector<pickprt::PullList> lists;
  const char* starts[] = {"", "0930", "1500", "2200"};
  for (int l = 0; l < 4; ++l) {
    pickprt::PullList list{std::string(1, static_cast<char>('A' + l)) + "-MON.LST", starts[l], {}};
    // Four-digit numbers in steps of 31: list B runs from 1097 to 4786.
    for (int c = 0; c < 120; ++c) list.carts.push_back({std::to_string(1000 + (l * 97 + c * 31) % 9000)});
    lists.push_back(std::move(list));
  }
  // Takes the whole set of lists, so it runs after the last is added and before the first is
  // turned into text.
  pickprt::SetMarks(lists);
  std::string out;
  for (std::size_t i = 0; i < lists.size(); ++i) out += pickprt::PullListPages(lists, i);
  return out;
}

// 560 plays: ten pages of 60 lines.
std::string AsRunLog() {
  std::string out;
  StringChannel channel(out);
  asrun::AsRunListing listing(channel);
  listing.PrintFirstPageHeader();
  for (int i = 0; i < 560; ++i) {
    asrun::Record r;
    // Bytes not set below stay FFh.
    r.fill(0xFF);
    r[asrun::kKind] = i % 9 == 0 ? asrun::kEventKind : 0x00;
    // The eight blanks pad the text so that copy_n has enough to read: "PROGRAM 0" becomes 17
    // characters, and kTitleLength must not exceed that.
    const std::string title = "PROGRAM " + std::to_string(i) + "        ";
    std::copy_n(title.begin(), asrun::kTitleLength, r.begin() + asrun::kTitle);
    const std::string cassette = std::to_string(1000 + i * 13 % 9000) + "    ";
    std::copy_n(cassette.begin(), asrun::kCassetteLength, r.begin() + asrun::kCassette);
    // Packed BCD, so 0x30 is 30 seconds.
    r[asrun::kDurationSeconds] = 0x30;
    r[asrun::kVtr] = static_cast<std::uint8_t>(i % 4 + 1);
    listing.Print(r);
  }
  listing.PrintClosingLines();
  return out + "\f";
}

struct Figures {
  double min, median, max;
};

// Needs at least one run, as front and back of an empty vector are undefined; main sees to that. A
// failed run clears ok but does not stop the loop.
Figures Time(int runs, const std::function<bool()>& work, bool& ok) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    // work() stands first so that it still runs, and is timed, after an earlier failure.
    ok = work() && ok;
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  // With 21 runs the median is the eleventh time; with an even number it is the upper of the
  // middle two.
  return {times.front(), times[times.size() / 2], times.back()};
}

void Report(const char* what, const Figures& f) {
  std::printf("%-58s median %7.2f ms (min %.2f, max %.2f)\n", what, f.median, f.min, f.max);
}

// The shell reports a pipeline by its last command, so that command's status decides the result.
bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tb_pages_bench BIN_DIR [runs]\n");
    return 2;
  }
  // Made absolute before the change of directory below, which would break a relative BIN_DIR.
  const std::string bin = std::filesystem::absolute(argv[1]).string();
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
  std::string dir = (std::filesystem::temp_directory_path() / "tb-pages-bench.XXXXXX").string();
  // mkdtemp writes the real name over the X's in dir itself, which the later directory change and
  // removal rely on.
  if (!::mkdtemp(dir.data())) return 1;
  std::filesystem::current_path(dir);
  ::setenv("PAPERSIZE", "a4", 1);

  const std::string day = PullLists() + AsRunLog();
  // The unnamed stream closes at the end of this statement, so the file is complete before another
  // program reads it.
  std::ofstream("day.prn", std::ios::binary) << day;
  const std::vector<pages::Page> sheets = pages::CutIntoPages(day);
  // Counts each pull list as one sheet and gives the rest to the as-run log.
  std::printf("a day's printing: %zu bytes, %zu pages (4 pull lists, %zu as-run)\n", day.size(),
              sheets.size(), sheets.size() - 4);

  bool ok = true;
  const Figures inProcess = Time(runs, [&] {
    // Cutting is repeated in each run, as tbprint also starts from the raw text; an empty PDF
    // counts as a failure.
    return !pages::DrawPdf(pages::CutIntoPages(day), pages::SystemPaper(), Cp437Glyph, {"day", "bench"}).empty();
  }, ok);
  const Figures tbprint = Time(runs, [&] { return Run(bin + "/tbprint --pdf tbprint.pdf day.prn"); }, ok);
  const Figures paps = Time(runs, [&] {
    return Run("iconv -f CP437 -t UTF-8 day.prn | paps 2>/dev/null | ps2pdf - paps.pdf");
  }, ok);
  // The same pipeline without ps2pdf, to show how much of the time goes to the PDF step.
  const Figures papsPs = Time(runs, [&] {
    return Run("iconv -f CP437 -t UTF-8 day.prn | paps > paps.ps 2>/dev/null");
  }, ok);
  Report("renderer in-process (cut, draw, PDF)", inProcess);
  Report("tbprint --pdf (whole process)", tbprint);
  Report("iconv -f CP437 -t UTF-8 | paps | ps2pdf", paps);
  Report("iconv -f CP437 -t UTF-8 | paps (PostScript only)", papsPs);
  std::printf("tbprint / paps pipeline: %.3f\n", tbprint.median / paps.median);

  // Leaves the scratch directory before deleting it, and does so ahead of the checks so that the
  // failing exits clean up too.
  std::filesystem::current_path("/");
  std::filesystem::remove_all(dir);
  if (!ok) {
    std::fprintf(stderr, "a run failed (are paps and ghostscript installed?)\n");
    return 1;
  }
  // Both goals are strict: a median equal to the pipeline's, or of exactly 50 ms, misses and ends
  // with status 1.
  if (tbprint.median >= paps.median || tbprint.median >= kGoalMs) {
    std::fprintf(stderr, "goal missed: tbprint must be faster than the pipeline and under %.0f ms\n", kGoalMs);
    return 1;
  }
  return 0;
}
