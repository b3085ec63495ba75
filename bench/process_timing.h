#pragma once
// Timing whole programs as the benchmarks that start the station's programs do: each run in
// the current directory with standard input from /dev/null and its output to out.txt.
#include <string>
#include <vector>

namespace tb::bench {

struct Timing {
  double median = 0, min = 0, max = 0;
};

// One run's wall time in ms; negative when the program cannot start or exits with a status
// above `highestStatus`.
double RunOnce(const std::vector<std::string>& argv, int highestStatus = 0);

// `runs` timed runs after one untimed warm-up (the page cache, the loader); false as soon as
// a run fails.
bool Time(int runs, const std::vector<std::string>& argv, Timing& timing, int highestStatus = 0);

// The ratio of `a`'s wall time to `b`'s in `pairs` pairs, each `a` then `b` (after one untimed
// pair), so that a drift of the machine's speed moves both: its median, min and max in
// `ratio`; false as soon as a run fails.
bool TimeRatio(int pairs, const std::vector<std::string>& a, const std::vector<std::string>& b,
               Timing& ratio, int highestStatus = 0);

// "what   12.34 ms  (min 11.00, max 15.00)", the name padded to `width`.
void Report(const char* what, const Timing& t, int width);

}  // namespace tb::bench
