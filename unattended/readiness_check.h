#pragma once
// `tbutil --check`: whether the station is ready for a night, for monitoring and for the
// engineer before one. One line each for COM1, the printer, drive B:, the records and the
// archive.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "task_kit/app.h"

namespace tb::unattended {

// A day's lists need no more than this on drive B: (four lists of 64-byte records, with
// room to spare), unless the station directory holds a bigger day already.
inline constexpr std::uintmax_t kLeastRoomForLists = 256 * 1024;
// The archive keeps a copy of each day's as-run log: room for some weeks of them.
inline constexpr std::uintmax_t kLeastRoomForArchive = 8 * 1024 * 1024;

struct ReadinessLine {
  std::string what;  // "COM1", "printer", "drive B:", "records", "archive"
  bool ready = false;
  std::string says;  // what was found
};

// What the printer's status byte says: "ready", or its faults ("busy, out of paper").
std::string PrinterStatusMeaning(std::uint8_t status);

// Each piece in turn; they are all looked at, whatever the first one says.
std::vector<ReadinessLine> CheckReadiness(App& app);

// The lines on `out` ("COM1 ready (/dev/ttyS0 opens)"), and the metrics. 0 when all are
// ready; 1, with a last line naming the first that is not, otherwise.
int ReportReadiness(App& app, std::ostream& out);

}  // namespace tb::unattended
