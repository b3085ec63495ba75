#pragma once
// One run of tapebank-sim: finds the day's lists on drive B: of `drives`, plays them and
// replaces B:ASRUN.LOG. Messages go to `out` and `err`; returns the exit status.
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/drives.h"

namespace tb::tapebank {

int RunMachine(const std::vector<std::string>& args, Clock& clock, const dos::Drives& drives,
               std::ostream& out, std::ostream& err);

}  // namespace tb::tapebank
