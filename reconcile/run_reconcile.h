#pragma once
// One run of RECONCILE: reads the day's lists and the log, writes the CSV (replacing the old
// file as a whole), keeps it in the day archive, prints the report unless --no-print, and
// says in one line on `out` what it found. The program notes its runs in the station log,
// with their print jobs.
#include <iosfwd>

#include "platform/core/settings.h"
#include "platform/printer/printer.h"
#include "program/program.h"
#include "reconcile/command_line.h"

namespace tb::reconcile {

inline constexpr program::Program kProgram{
    .text = {"RECONCILE", kUsage}, .words = program::Words::Options, .logged = true};

// The run of a command line known good. Returns 0 when every scheduled cart aired cleanly and
// nothing else played, 1 when there are exceptions. A file that fails raises its error; a
// printer that fails once the CSV is written is said on `err` (the CSV stays) and gives its
// error number. An air date is reconciled from the day archive: its current lists against
// its as-run logs (or --log), whatever has become of the weekday's files since.
int Reconcile(const Settings& settings, const CommandLine& line, Printer& printer,
              std::ostream& out, std::ostream& err);
// The same on a station whose archive is the default one in its directory.
int Reconcile(const dos::Drives& drives, const CommandLine& line, Printer& printer,
              std::ostream& out, std::ostream& err);

}  // namespace tb::reconcile
