#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/core/settings.h"

namespace tb::records_tool {

// `tbrecords check | list | restore-counts`, in the station directory. Exit status: 0 done
// (check: all whole), 1 a problem found or the restore not made, 2 a wrong command line or a
// failure. A run past the command line is noted in the station log with its end status.
int RunTbrecords(const Settings& settings, const std::vector<std::string>& args, std::istream& in,
                 std::ostream& out, std::ostream& err);

}  // namespace tb::records_tool
