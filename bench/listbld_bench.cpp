// LISTBLD on the largest realistic extract (a full broadcast day, every event carrying 18 carts)
// against cp of the same file, and against LISTBLD's bare process start (HELP, which ends at once
// without a terminal). Usage: tb_listbld_bench path/to/LISTBLD [runs]
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/process_timing.h"

namespace {

namespace fs = std::filesystem;
using tb::bench::Timing;
namespace bench = tb::bench;

constexpr unsigned kEventSeconds = 50;  // one event every 50 s from 06:00:00 round the clock
constexpr int kEvents = 24 * 3600 / kEventSeconds;
constexpr int kCartsPerEvent = 18;
constexpr int kRecordBytes = 64;

// Unsigned, so that the compiler knows each field has two digits and the text fits.
std::string Hhmmss(unsigned seconds) {
  char text[8];
  std::snprintf(text, sizeof text, "%02u%02u%02u", seconds / 3600 % 24, seconds / 60 % 60,
                seconds % 60);
  return text;
}

// EXT-MON.DAT as EXTRACT writes it: time, title, duration, first cart time, then the carts.
void WriteFullDay(const std::string& name) {
  std::string data;
  for (int i = 0; i < kEvents; ++i) {
    const std::string start = Hhmmss(6 * 3600 + i * kEventSeconds);
    char title[17];
    std::snprintf(title, sizeof title, "%-16s", ("PROGRAM " + std::to_string(i + 1)).c_str());
    std::string line = start + " " + title + " " + Hhmmss(kEventSeconds) + " " + start + " ";
    for (int c = 0; c < kCartsPerEvent; ++c) {
      if (c > 0) line += ' ';
      line += std::to_string(1000 + (i * kCartsPerEvent + c) * 7 % 9000);
    }
    data += line + "\r\n";
  }
  std::ofstream(name, std::ios::binary) << data;
}

std::string scratchDir;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "tb_listbld_bench: %s\n", why.c_str());
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(scratchDir);
  std::exit(1);
}

Timing Time(int runs, const std::vector<std::string>& argv) {
  Timing timing;
  if (!bench::Time(runs, argv, timing)) {
    Fail(argv[0] + " " + argv[1] + " failed (see its exit status)");
  }
  return timing;
}

void Report(const char* what, const Timing& t) { bench::Report(what, t, 40); }

// The lists A, B, ... that the build left.
std::vector<std::string> ListNames() {
  std::vector<std::string> names;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string name = std::string(1, letter) + "-MON.LST";
    if (!fs::exists(name)) break;
    names.push_back(name);
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s path/to/LISTBLD [runs]\n", argv[0]);
    return 2;
  }
  const std::string listbld = fs::absolute(argv[1]).string();
  const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 21);
  scratchDir = (fs::temp_directory_path() / "tb-listbld-bench.XXXXXX").string();
  if (!mkdtemp(scratchDir.data())) return 1;
  fs::current_path(scratchDir);
  WriteFullDay("EXT-MON.DAT");
  const std::uintmax_t extractBytes = fs::file_size("EXT-MON.DAT");

  const Timing build = Time(runs, {listbld, "MON"});
  const std::vector<std::string> lists = ListNames();
  std::uintmax_t listBytes = 0;
  for (const std::string& name : lists) listBytes += fs::file_size(name);
  // Every event record and cart record of the day, in one list or another.
  if (listBytes != std::uintmax_t{kRecordBytes} * kEvents * (1 + kCartsPerEvent))
    Fail("the lists do not hold every record of the day");
  const Timing copy = Time(runs, {"cp", "EXT-MON.DAT", "COPY.DAT"});
  fs::create_directory("copies");
  std::vector<std::string> copyLists{"cp"};
  copyLists.insert(copyLists.end(), lists.begin(), lists.end());
  copyLists.push_back("copies");
  const Timing copyOutput = Time(runs, copyLists);
  // What writing the lists safely costs by itself: each copied and flushed to the disk.
  std::string flushedCopies;
  for (const std::string& name : lists)
    flushedCopies += "dd if=" + name + " of=copies/" + name + " conv=fsync status=none && ";
  const Timing flushedCopy = Time(runs, {"sh", "-c", flushedCopies + "true"});
  const Timing start = Time(runs, {listbld, "HELP"});
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(scratchDir);

  std::printf("EXT-MON.DAT: %d events x %d carts, %ju bytes; %zu lists, %ju bytes; %d runs\n",
              kEvents, kCartsPerEvent, extractBytes, lists.size(), listBytes, runs);
  Report("LISTBLD MON (full day)", build);
  Report("cp EXT-MON.DAT", copy);
  Report("cp of the lists it writes", copyOutput);
  Report("dd conv=fsync of each list", flushedCopy);
  Report("LISTBLD HELP (process start, no work)", start);
  std::printf("%-40s %8.2f x\n", "LISTBLD MON / cp", build.median / copy.median);
  std::printf("%-40s %8.2f x\n", "LISTBLD MON / dd conv=fsync", build.median / flushedCopy.median);
  std::printf("%-40s %8.2f ms\n", "build beyond process start (MON - HELP)",
              build.median - start.median);
  return 0;
}
