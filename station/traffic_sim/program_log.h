#pragma once
// The day's program log as the station's Traffic computer prints it down the serial line;
// docs/serial.md describes its lines and what the reception keeps of them.
#include <string>

namespace tb::station {

struct LogPlan {
  std::string day = "MON";          // day code
  std::string date = "03-15-1991";  // mm-dd-yyyy, shown in the sign-off text
  int programs = 0;                 // 0: a full broadcast day; else that many programs
  unsigned seed = 1991;
  // Faults: one line of 200,000 characters before the end; and the END OF LOG line going on
  // without any line end for 65,536 more bytes.
  bool longLine = false;
  bool afterEnd = false;
};

// The log: lines ended by CR LF, page breaks by a form feed.
std::string ProgramLog(const LogPlan& plan);

}  // namespace tb::station
