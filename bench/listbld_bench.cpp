// LISTBLD on the largest realistic extract (a full broadcast day, every event carrying 18 carts)
// against cp of the same file, and against LISTBLD's bare process start (HELP, which ends at once
// without a terminal). Usage: tb_listbld_bench path/to/LISTBLD [runs]
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kEventSeconds = 50;  // one event every 50 s from 06:00:00 round the clock
constexpr int kEvents = 24 * 3600 / kEventSeconds;
constexpr int kCartsPerEvent = 18;
constexpr int kRecordBytes = 64;

std::string Hhmmss(int seconds) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d%02d%02d", seconds / 3600 % 24, seconds / 60 % 60,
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

// Runs argv in the current directory, stdin from /dev/null and output to a file; returns the
// wall time in ms, or a negative value when the program fails.
double RunOnce(const std::vector<std::string>& argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned != 0 || waitpid(pid, &status, 0) != pid) return -1;
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

struct Timing {
  double median = 0, min = 0, max = 0;
};

std::string scratchDir;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "tb_listbld_bench: %s\n", why.c_str());
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(scratchDir);
  std::exit(1);
}

Timing Time(int runs, const std::vector<std::string>& argv) {
  std::vector<double> times;
  for (int i = 0; i <= runs; ++i) {
    const double ms = RunOnce(argv);
    if (ms < 0) Fail(argv[0] + " " + argv[1] + " failed (see its exit status)");
    if (i > 0) times.push_back(ms);  // the first run warms the page cache and the loader
  }
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.front(), times.back()};
}

void Report(const char* what, const Timing& t) {
  std::printf("%-40s %8.2f ms  (min %.2f, max %.2f)\n", what, t.median, t.min, t.max);
}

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
  const Timing start = Time(runs, {listbld, "HELP"});
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(scratchDir);

  std::printf("EXT-MON.DAT: %d events x %d carts, %ju bytes; %zu lists, %ju bytes; %d runs\n",
              kEvents, kCartsPerEvent, extractBytes, lists.size(), listBytes, runs);
  Report("LISTBLD MON (full day)", build);
  Report("cp EXT-MON.DAT", copy);
  Report("cp of the lists it writes", copyOutput);
  Report("LISTBLD HELP (process start, no work)", start);
  std::printf("%-40s %8.2f x\n", "LISTBLD MON / cp", build.median / copy.median);
  std::printf("%-40s %8.2f ms\n", "build beyond process start (MON - HELP)",
              build.median - start.median);
  return 0;
}
