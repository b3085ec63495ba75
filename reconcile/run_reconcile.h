#pragma once
// One run of RECONCILE: reads the day's lists and the log, writes the CSV (replacing the old
// file as a whole), prints the report unless --no-print, and says in one line on `out` what it
// found. The program notes its runs in the station log, with their print jobs.
#include <iosfwd>

#include "platform/core/drives.h"
#include "platform/printer/printer.h"
#include "program/program.h"
#include "reconcile/command_line.h"

namespace tb::reconcile {

inline constexpr program::Program kProgram{
    .text = {"RECONCILE", kUsage}, .words = program::Words::Options, .logged = true};

// The run of a command line known good. Returns 0 when every scheduled cart aired cleanly and
// nothing else played, 1 when there are exceptions. A file that fails raises its error; a
// printer that fails once the CSV is written is said on `err` (the CSV stays) and gives its
// error number.
int Reconcile(const dos::Drives& drives, const CommandLine& line, Printer& printer,
              std::ostream& out, std::ostream& err);

}  // namespace tb::reconcile
