// Runs tbutil in a pseudo-terminal of 80 x 25 and measures what it writes: the bytes and the
// time of its first complete main-menu frame, and the bytes of bar moves, for the ways the
// PC's colours reach the terminal (TB_COLOURS, the terminal type, COLORTERM).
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

// A terminal and colour setting to measure on.
struct Setup {
  const char* name;
  const char* term;
  const char* colours;    // TB_COLOURS
  const char* colorterm;  // COLORTERM, or nullptr
};

Child Start(const std::string& program, const std::filesystem::path& dir, const Setup& setup) {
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
    setenv("TERM", setup.term, 1);
    setenv("TB_COLOURS", setup.colours, 1);
    if (setup.colorterm) {
      setenv("COLORTERM", setup.colorterm, 1);
    } else {
      unsetenv("COLORTERM");
    }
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

Run Measure(const std::string& program, const std::filesystem::path& dir, const Setup& setup) {
  Run run;
  auto start = Clock::now();
  Child child = Start(program, dir, setup);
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

// The station's default first (the PC's colours on xterm-256color), then the terminal's own
// colours on the same type: the figures the PC's colours are held to.
constexpr Setup kSetups[] = {
    {"PC colours, xterm-256color (palette set)", "xterm-256color", "pc", nullptr},
    {"terminal's colours, xterm-256color", "xterm-256color", "terminal", nullptr},
    {"PC colours, tmux-256color (256-colour cube)", "tmux-256color", "pc", nullptr},
    {"PC colours, tmux-256color, COLORTERM=truecolor", "tmux-256color", "pc", "truecolor"},
    {"linux console (its own colours)", "linux", "pc", nullptr},
};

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

  bool ok = true;
  std::vector<Run> firsts;
  for (const Setup& setup : kSetups) {
    std::vector<Run> results;
    for (int i = 0; i < runs; ++i) results.push_back(Measure(program, dir, setup));
    std::vector<double> times;
    for (const Run& r : results) times.push_back(r.frameMs);
    std::sort(times.begin(), times.end());
    const Run& first = results.front();
    firsts.push_back(first);
    std::printf("tbutil in an 80 x 25 pseudo-terminal: %s, %d runs\n", setup.name, runs);
    std::printf("  %-44s %10zu bytes\n", "first main-menu frame (incl. initial clear)",
                first.frameBytes);
    std::printf("  %-44s %10zu bytes\n", "one bar move (Down)", first.downBytes);
    std::printf("  %-44s %10.1f bytes\n", "bar move, mean of 7 more (wrapping to 1)",
                first.cycleBytes / 7.0);
    std::printf("  %-44s %10.1f ms (min %.1f, max %.1f)\n",
                "start to first complete frame, median", times[times.size() / 2], times.front(),
                times.back());
    std::printf("  %-44s %10d\n", "exit status after q", first.status);
    bool fine = first.downBytes > 0 && first.downBytes * 10 < first.frameBytes && first.status == 0;
    std::printf("  bar move %s a tenth of a frame\n",
                fine ? "costs less than" : "DOES NOT cost less than");
    ok = ok && fine;
  }
  std::filesystem::remove_all(dir);

  // The PC's colours may cost at most a tenth more than the terminal's own.
  const Run& pc = firsts[0];
  const Run& own = firsts[1];
  bool within = pc.frameBytes * 10 <= own.frameBytes * 11 && pc.downBytes * 10 <= own.downBytes * 11;
  std::printf("PC colours against the terminal's own: frame %+.1f %%, bar move %+.1f %% (%s)\n",
              100.0 * (static_cast<double>(pc.frameBytes) / own.frameBytes - 1),
              100.0 * (static_cast<double>(pc.downBytes) / own.downBytes - 1),
              within ? "within 10 %" : "MORE THAN 10 % MORE");
  return ok && within ? 0 : 1;
}
