#pragma once
// The command line of traffic-sim.
#include <string>
#include <vector>

#include "station/traffic_sim/program_log.h"

namespace tb::station {

struct SimOptions {
  std::string device;  // empty: a new pseudo-terminal
  std::string link;    // a symbolic link to make to the pseudo-terminal
  std::string file;    // a log to send as it is, instead of a generated one
  LogPlan plan;
  int bytesPerSecond = 960;  // 0: as fast as the line takes them
  int delayMs = 1000;        // after the receiver has opened the line
  bool once = false;
  int hangupWaitMs = 10000;  // with `once`: how long the receiver may keep the line after the log
  bool ignoreXoff = false;
  bool print = false;
  bool help = false;
  std::string note;  // worth saying though accepted: a --date that is not the --day's weekday
};

// The options; throws std::invalid_argument with the reason they make no sense. `today`
// (mm-dd-yyyy) is where the default date starts: the day's coming date.
SimOptions ParseOptions(const std::vector<std::string>& args, const std::string& today);

extern const char* const kUsage;

}  // namespace tb::station
