/*
 * Runs a program as a child process, times it on the steady clock from just before the spawn until
 * it has been reaped, and condenses repeated runs into a median, a minimum and a maximum. RunOnce
 * does the launching; Time and TimeRatio call it in a loop, drop the first round, sort the
 * remaining figures and give up at the first failed run. Every run truncates the same out.txt in
 * the current directory, so a caller that wants a program's output must read it before the next
 * run starts.
 */
#include "bench/process_timing.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

extern char** environ;

namespace tb::bench {

double RunOnce(const std::vector<std::string>& argv, int highestStatus) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The actions take effect in the order they were added: descriptor 1 has to point at out.txt
  // before 2 becomes a copy of it.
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
  // A child ended by a signal has no exit status and counts as failed, whatever highestStatus
  // allows.
  if (!WIFEXITED(status) || WEXITSTATUS(status) > highestStatus) return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

bool Time(int runs, const std::vector<std::string>& argv, Timing& timing, int highestStatus) {
  std::vector<double> times;
  for (int i = 0; i <= runs; ++i) {
    const double ms = RunOnce(argv, highestStatus);
    if (ms < 0) return false;
    if (i > 0) times.push_back(ms);
  }
  std::sort(times.begin(), times.end());
  // With 21 times this takes index 10, the middle; with 4 it takes index 2, the upper of the two
  // middle ones. runs must be at least 1, or there is no element to read.
  timing = {times[times.size() / 2], times.front(), times.back()};
  return true;
}

bool TimeRatio(int pairs, const std::vector<std::string>& a, const std::vector<std::string>& b,
               Timing& ratio, int highestStatus) {
  std::vector<double> ratios;
  for (int i = 0; i <= pairs; ++i) {
    const double msA = RunOnce(a, highestStatus), msB = RunOnce(b, highestStatus);
    // msB is the divisor, so zero is refused as well as a failure; a zero msA is merely a ratio of
    // 0.
    if (msA < 0 || msB <= 0) return false;
    if (i > 0) ratios.push_back(msA / msB);
  }
  std::sort(ratios.begin(), ratios.end());
  ratio = {ratios[ratios.size() / 2], ratios.front(), ratios.back()};
  return true;
}

void Report(const char* what, const Timing& t, int width) {
  std::printf("%-*s %8.2f ms  (min %.2f, max %.2f)\n", width, what, t.median, t.min, t.max);
}

}  // namespace tb::bench
