#pragma once
// One run of ASRUNCSV [FILE...]: the as-run logs named (B:ASRUN.LOG when none) as CSV on `out`,
// one header row and then every record of each log in turn. All logs are read before anything
// is written, so a log that cannot be read leaves the output empty. Returns the exit status:
// 0, or 2 with the message on `err`.
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/core/drives.h"

namespace tb::asruncsv {

int RunAsRunCsv(const dos::Drives& drives, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err);

}  // namespace tb::asruncsv
