#pragma once
// One run of tbreport: the report over the day archives, printed on LPT1 or written as CSV.
#include <chrono>
#include <iosfwd>

#include "platform/core/settings.h"
#include "platform/printer/printer.h"
#include "program/program.h"
#include "tbreport/command_line.h"

namespace tb::report {

inline constexpr program::Program kProgram{
    .text = {"tbreport", kUsage}, .words = program::Words::Options, .logged = true};

// Returns 0 with results, 1 with none, 2 when an archive cannot be read (said on `err`); a
// printer or CSV file that fails raises its error.
int RunReport(const Settings& settings, const CommandLine& line, Printer& printer,
              std::chrono::sys_days today, std::ostream& out, std::ostream& err);

}  // namespace tb::report
