#pragma once
// Whether the station's records are whole: cassette.rpt and cassette.bak, every copy in the
// as-run archive, and the ledger against the archive.
#include <string>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/settings.h"

namespace tb::records_tool {

struct CheckReport {
  std::vector<std::string> facts;     // what was found whole
  std::vector<std::string> problems;  // what is not, one reason each
};

// Also any record file that is not a regular file, a cassette.rpt that is not as the last
// change of the records left it, and the logs that wait to be counted. The caller holds the
// records' lock and has finished an interrupted change.
CheckReport CheckRecords(const Settings& settings);

// What is wrong, as check says it: a damaged file with its problem, an explained error in its
// own words, any other error as it reads.
std::string Reason(const Error& e);

}  // namespace tb::records_tool
