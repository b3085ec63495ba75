// Runs tbutil in a pseudo-terminal of 80 x 25 and measures what it writes: the bytes and the
// time of its first complete main-menu frame, and the bytes of bar moves.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The output is taken as complete once the program has been quiet this long.
constexpr int kQuietMs = 150;

struct Child {
  pid_t pid = -1;
  int fd = -1;
};

Child Start(const std::string& program, const std::filesystem::path& dir) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  Child child;
  child.pid = forkpty(&child.fd, nullptr, nullptr, &size);
  if (child.pid < 0) {
    std::perror("forkpty");
    std::exit(2);
  }
  if (child.pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

struct Burst {
  std::string bytes;
  double lastByteMs = 0;  // since `from`
};

// Reads until `marker` has been seen (when given) and then kQuietMs pass without output.
Burst ReadBurst(int fd, Clock::time_point from, const std::string& marker = {}) {
  Burst burst;
  auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < deadline) {
    bool seen = marker.empty() || burst.bytes.find(marker) != std::string::npos;
    pollfd p{fd, POLLIN, 0};
    int ready = poll(&p, 1, seen ? kQuietMs : 1000);
    if (ready == 0 && seen) break;
    if (ready <= 0) continue;
    char buffer[65536];
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    burst.bytes.append(buffer, static_cast<std::size_t>(n));
    burst.lastByteMs = std::chrono::duration<double, std::milli>(Clock::now() - from).count();
  }
  return burst;
}

void Send(int fd, const std::string& keys) { (void)!write(fd, keys.data(), keys.size()); }

struct Run {
  std::size_t frameBytes = 0;
  double frameMs = 0;
  std::size_t downBytes = 0;
  std::size_t cycleBytes = 0;  // eight more moves, back to the first item
  int status = -1;
};

Run Measure(const std::string& program, const std::filesystem::path& dir) {
  Run run;
  auto start = Clock::now();
  Child child = Start(program, dir);
  Burst frame = ReadBurst(child.fd, start, " MAIN MENU ");
  run.frameBytes = frame.bytes.size();
  run.frameMs = frame.lastByteMs;
  Send(child.fd, "\x1b[B");
  run.downBytes = ReadBurst(child.fd, Clock::now()).bytes.size();
  for (int i = 0; i < 7; ++i) Send(child.fd, "\x1b[B");
  run.cycleBytes = ReadBurst(child.fd, Clock::now()).bytes.size();
  Send(child.fd, "q");
  ReadBurst(child.fd, Clock::now());
  int status = 0;
  waitpid(child.pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  close(child.fd);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PATH-TO-TBUTIL [RUNS]\n", argv[0]);
    return 2;
  }
  std::string program = std::filesystem::absolute(argv[1]);
  int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  char pattern[] = "/tmp/tb-bench-XXXXXX";
  if (!mkdtemp(pattern)) {
    std::perror("mkdtemp");
    return 2;
  }
  std::filesystem::path dir = pattern;
  std::filesystem::create_directory(dir / "drive-b");

  std::vector<Run> results;
  for (int i = 0; i < runs; ++i) results.push_back(Measure(program, dir));
  std::filesystem::remove_all(dir);

  std::vector<double> times;
  for (const Run& r : results) times.push_back(r.frameMs);
  std::sort(times.begin(), times.end());
  const Run& first = results.front();
  std::printf("tbutil in an 80 x 25 pseudo-terminal (TERM=xterm-256color), %d runs\n", runs);
  std::printf("  %-44s %10zu bytes\n", "first main-menu frame (incl. initial clear)",
              first.frameBytes);
  std::printf("  %-44s %10zu bytes\n", "one bar move (Down)", first.downBytes);
  std::printf("  %-44s %10.1f bytes\n", "bar move, mean of 7 more (wrapping to 1)",
              first.cycleBytes / 7.0);
  std::printf("  %-44s %10.1f ms (min %.1f, max %.1f)\n", "start to first complete frame, median",
              times[times.size() / 2], times.front(), times.back());
  std::printf("  %-44s %10d\n", "exit status after q", first.status);
  bool ok = first.downBytes > 0 && first.downBytes * 10 < first.frameBytes && first.status == 0;
  std::printf("  bar move %s a tenth of a frame\n", ok ? "costs less than" : "DOES NOT cost less than");
  return ok ? 0 : 1;
}
