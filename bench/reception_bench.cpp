// The reception end to end: the real tbutil in an 80 x 25 pseudo-terminal receives a day's log
// of about 11 MB that traffic-sim sends as fast as its line takes it, against plain reads of
// the same log from the same kind of line. Each BIN_DIR in turn, so that two builds are
// measured side by side in one run. Usage: tb_reception_bench BIN_DIR... [--runs N]
#include <fcntl.h>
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
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPrograms = 20000;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

pid_t Spawn(const std::vector<std::string>& argv, const fs::path& dir, const std::string& out) {
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      dup2(fd, 1);
      dup2(fd, 2);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  return pid;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

// traffic-sim on a new line linked as `link`, sending the log once, fast, as soon as opened.
pid_t StartSender(const fs::path& bin, const fs::path& dir, const fs::path& log) {
  fs::remove(dir / "com1");
  pid_t pid = Spawn({(bin / "traffic-sim").string(), "--link", (dir / "com1").string(), "--file",
                     log.string(), "--fast", "--once", "--delay", "0"},
                    dir, (dir / "sim.log").string());
  for (int i = 0; i < 500 && !fs::exists(dir / "com1"); ++i) usleep(10000);
  return pid;
}

// Plain reads of the whole log, from its first byte to its last.
double RawRead(const fs::path& bin, const fs::path& dir, const fs::path& log) {
  const std::uintmax_t size = fs::file_size(log);
  pid_t sim = StartSender(bin, dir, log);
  int fd = open((dir / "com1").c_str(), O_RDONLY | O_NOCTTY);
  std::vector<char> buffer(65536);
  std::uintmax_t got = 0;
  Clock::time_point first{};
  while (got < size) {
    ssize_t n = read(fd, buffer.data(), buffer.size());
    if (n <= 0) break;
    if (got == 0) first = Clock::now();
    got += static_cast<std::uintmax_t>(n);
  }
  double seconds = Seconds(first);
  close(fd);
  Stop(sim);
  return seconds;
}

// The terminal's output, read until `text` shows (or 120 s pass).
bool ReadUntil(int fd, std::string& seen, const std::string& text) {
  const auto deadline = Clock::now() + std::chrono::seconds(120);
  char buffer[65536];
  while (Clock::now() < deadline) {
    if (seen.find(text) != std::string::npos) return true;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 1000) <= 0) continue;
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    // Only the tail can hold the start of the next text: the rest is counted, not kept.
    seen.append(buffer, static_cast<std::size_t>(n));
    if (seen.size() > (1u << 20)) seen.erase(0, seen.size() - 4096);
  }
  return false;
}

struct Reception {
  double seconds = 0;
  std::uintmax_t screenBytes = 0;
};

// tbutil's daily job without pull lists, from the sign-off line on the screen to "received".
Reception Receive(const fs::path& bin, const fs::path& dir, const fs::path& log) {
  Reception r;
  pid_t sim = StartSender(bin, dir, log);
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int fd = -1;
  pid_t tbutil = forkpty(&fd, nullptr, nullptr, &size);
  if (tbutil == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    setenv("TB_COM1", (dir / "com1").c_str(), 1);
    setenv("TB_LPT1_STATUS", "95", 1);  // not ready: the job without pull lists
    setenv("PATH", (bin.string() + ":" + std::getenv("PATH")).c_str(), 1);
    execl((bin / "tbutil").c_str(), "tbutil", static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string seen;
  auto step = [&](const std::string& text, const char* key) {
    if (!ReadUntil(fd, seen, text)) {
      std::fprintf(stderr, "tbutil never showed \"%s\"\n", text.c_str());
      std::exit(1);
    }
    seen.clear();
    if (key) (void)!write(fd, key, 1);
  };
  // Single words: the screen may move over the blanks between them.
  step("MENU", "M");
  step("PRINTER!", "C");
  step("Pull-lists", "A");
  step("MONDAY......", "Y");
  step("receiving", nullptr);
  const Clock::time_point start = Clock::now();
  std::uintmax_t before = 0;
  {
    // Counted from here: every byte the screen takes until the log is in.
    const auto deadline = Clock::now() + std::chrono::seconds(120);
    char buffer[65536];
    std::string tail;
    while (Clock::now() < deadline && tail.find("received!") == std::string::npos) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 1000) <= 0) continue;
      ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      before += static_cast<std::uintmax_t>(n);
      tail = tail.substr(tail.size() > 64 ? tail.size() - 64 : 0) +
             std::string(buffer, static_cast<std::size_t>(n));
    }
  }
  r.seconds = Seconds(start);
  r.screenBytes = before;
  kill(tbutil, SIGKILL);
  waitpid(tbutil, nullptr, 0);
  close(fd);
  Stop(sim);
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename() != "day.log") fs::remove_all(entry.path());
  }
  return r;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> bins;
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      bins.push_back(fs::absolute(arg));
    }
  }
  if (bins.empty()) {
    std::fprintf(stderr, "usage: %s BIN_DIR... [--runs N]\n", argv[0]);
    return 2;
  }
  char pattern[] = "/tmp/tb-reception-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 2;
  const fs::path dir = pattern;
  const fs::path log = dir / "day.log";
  const std::string print = (bins[0] / "traffic-sim").string() + " --print --day MON --programs " +
                            std::to_string(kPrograms) + " > " + log.string();
  if (std::system(print.c_str()) != 0) return 1;
  std::printf("log: %ju bytes; %d runs of each, in turn\n", fs::file_size(log), runs);

  std::vector<std::vector<double>> raw(bins.size()), received(bins.size());
  std::vector<std::uintmax_t> screen(bins.size());
  for (int run = 0; run < runs; ++run) {
    for (std::size_t b = 0; b < bins.size(); ++b) {
      raw[b].push_back(RawRead(bins[b], dir, log));
      Reception r = Receive(bins[b], dir, log);
      received[b].push_back(r.seconds);
      screen[b] = r.screenBytes;
    }
  }
  for (std::size_t b = 0; b < bins.size(); ++b) {
    double rawS = Median(raw[b]), recS = Median(received[b]);
    std::printf("%s\n  raw read %.3f s; reception %.3f s (min %.3f, max %.3f); screen %ju bytes;"
                " reception / raw read throughput %.2f\n",
                bins[b].c_str(), rawS, recS, *std::min_element(received[b].begin(), received[b].end()),
                *std::max_element(received[b].begin(), received[b].end()), screen[b], rawS / recS);
  }
  fs::remove_all(dir);
  return 0;
}
