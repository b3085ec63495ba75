// tbprint's memory against the pages it draws: the largest resident set of `tbprint --pdf`
// and `--text` on a day's printing, 1,000 and 10,000 pages, for this build's tbprint and,
// side by side, another one's (the build before, say).
// Usage: tb_tbprint_memory_bench TBPRINT [OTHER_TBPRINT]
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kGoalMb = 20;          // at 1,000 pages
constexpr double kFlatMb = 3;           // 10,000 pages against a day's

// An as-run page as tbutil prints it: a heading, the rules and 60 record lines.
std::string Pages(int count) {
  // One page of the test stream: 54 record lines whose times and titles vary with the loop index,
  // closed by a form feed, so `count` copies come out as `count` pages. All copies are identical,
  // which leaves the page count as the only thing that differs between inputs.
  std::string page = "\r\nAS-RUN LOG PRINTER  -  TapeBank operator utilities\r\n\r\n" +
                     std::string(78, '-') + "\r\nSchedule  Actual  Title             Dur   No.  VTR  Error Messages\r\n" +
                     std::string(78, '-') + "\r\n";
  for (int i = 0; i < 54; ++i) {
    page += "06:" + std::to_string(10 + i) + ":10  06:" + std::to_string(10 + i) +
            ":12  NEWS AT NOON_" + std::to_string(i % 10) + "  00:30  1200   2  \xB3 g j p q y\r\n";
  }
  page += "\f";
  std::string stream;
  stream.reserve(page.size() * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) stream += page;
  return stream;
}

// The largest resident set of one run, in MB; negative when it fails.
double MaxRssMb(const std::vector<std::string>& argv) {
  // Each measurement runs in its own child process, so a figure belongs to one run and isn't mixed
  // with earlier ones.
  const pid_t pid = ::fork();
  if (pid == 0) {
    // Standard output is discarded because --text would otherwise write its pages into the table
    // printed here; standard error stays open, so a failing run can still be heard.
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    // execv wants a null-terminated array of mutable pointers. They point into the strings of
    // `argv`, which stay alive until the child's image is replaced.
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  // A run killed by a signal, one with a non-zero exit code and a failed exec (127) all count as
  // failures.
  if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return -1;
  }
  // Linux gives ru_maxrss in kilobytes, so 20480 becomes 20 MB.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: tb_tbprint_memory_bench TBPRINT [OTHER_TBPRINT]\n");
    return 2;
  }
  // The paths are made absolute before the working directory changes below; a relative one would
  // no longer lead to the program.
  std::vector<std::string> builds{std::filesystem::absolute(argv[1]).string()};
  if (argc > 2) builds.push_back(std::filesystem::absolute(argv[2]).string());
  // mkdtemp replaces the X's in place, so `dir` has to be a modifiable string and holds the real
  // name afterwards.
  std::string dir = (std::filesystem::temp_directory_path() / "tb-tbprint-memory.XXXXXX").string();
  if (!::mkdtemp(dir.data())) return 1;
  std::filesystem::current_path(dir);
  ::setenv("PAPERSIZE", "a4", 1);

  // The order matters: the goals at the end pick their figures by position, 0 for a day's 14
  // pages, 1 for 1,000 and 2 for 10,000.
  const int counts[] = {14, 1000, 10000};
  for (int count : counts) std::ofstream(std::to_string(count) + ".prn", std::ios::binary) << Pages(count);

  bool ok = true;
  std::vector<std::vector<double>> pdf(builds.size()), text(builds.size());
  std::printf("%-28s", "max resident set (MB)");
  for (std::size_t b = 0; b < builds.size(); ++b) std::printf("  %16s", b == 0 ? "this build" : "other build");
  std::printf("\n");
  for (int count : counts) {
    const std::string input = std::to_string(count) + ".prn";
    for (std::size_t b = 0; b < builds.size(); ++b) {
      pdf[b].push_back(MaxRssMb({builds[b], "--pdf", "out.pdf", input}));
      text[b].push_back(MaxRssMb({builds[b], "--text", input}));
      // A failed run is only noted here, so the table is still completed and the directory removed
      // before the exit code reports it.
      ok = ok && pdf[b].back() > 0 && text[b].back() > 0;
    }
    for (auto [what, figures] : {std::pair{"--pdf", &pdf}, std::pair{"--text", &text}}) {
      char label[64];
      std::snprintf(label, sizeof label, "%s, %d pages", what, count);
      std::printf("%-28s", label);
      for (std::size_t b = 0; b < builds.size(); ++b) std::printf("  %13.1f MB", (*figures)[b].back());
      std::printf("\n");
    }
  }
  // Step out of the temporary directory before deleting it.
  std::filesystem::current_path("/");
  std::filesystem::remove_all(dir);
  if (!ok) {
    std::fprintf(stderr, "a run failed\n");
    return 1;
  }
  // Only the first build's --pdf figures are held to the goals; --text and the other build are
  // printed for comparison, though their runs must succeed too. With 12 MB at 14 pages and 14.5 MB
  // at 10,000, growth is 2.5 and passes; exactly 3 would miss.
  const double atThousand = pdf[0][1];
  const double growth = pdf[0][2] - pdf[0][0];
  if (atThousand >= kGoalMb || growth >= kFlatMb) {
    std::fprintf(stderr, "goal missed: --pdf under %.0f MB at 1,000 pages (%.1f), and within %.0f MB from a day to 10,000 pages (%.1f)\n",
                 kGoalMb, atThousand, kFlatMb, growth);
    return 1;
  }
  return 0;
}
