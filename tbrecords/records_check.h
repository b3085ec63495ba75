#pragma once
// Whether the station's records are whole: cassette.rpt and cassette.bak, every copy in the
// as-run archive, and the ledger against the archive.
#include <string>
#include <vector>

#include "platform/core/settings.h"

namespace tb::records_tool {

struct CheckReport {
  std::vector<std::string> facts;     // what was found whole
  std::vector<std::string> problems;  // what is not, one reason each
};

CheckReport CheckRecords(const Settings& settings);

}  // namespace tb::records_tool
