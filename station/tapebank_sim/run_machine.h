#pragma once
// One run of tapebank-sim: finds the day's lists on drive B: of `drives`, plays them and
// replaces B:ASRUN.LOG.
#include <iosfwd>

#include "platform/core/clock.h"
#include "platform/core/drives.h"
#include "program/program.h"
#include "station/tapebank_sim/command_line.h"

namespace tb::tapebank {

inline constexpr program::Program kProgram{.text = {"tapebank-sim", kUsage},
                                           .words = program::Words::Options};

// The run of a command line known good. Messages go to `out` and `err`; returns 0, or 1 when
// drive B: has no lists for the day. A file that fails raises its error.
int RunMachine(const CommandLine& line, Clock& clock, const dos::Drives& drives, std::ostream& out,
               std::ostream& err);

}  // namespace tb::tapebank
