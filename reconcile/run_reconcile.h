#pragma once
// One run of RECONCILE: reads the day's lists and the log, writes the CSV (replacing the old
// file as a whole), prints the report unless --no-print, and says in one line on `out` what it
// found. Returns the exit status: 0 when every scheduled cart aired cleanly and nothing else
// played, 1 when there are exceptions, 2 on an error (the message on `err`; a CSV already
// written stays). A run past the command line is noted in the station log with its print jobs.
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/core/settings.h"
#include "platform/printer/printer.h"

namespace tb::reconcile {

int RunReconcile(const Settings& settings, const std::vector<std::string>& args, Printer& printer,
                 std::ostream& out, std::ostream& err);

}  // namespace tb::reconcile
