#pragma once
// Adds one play for every play record of an as-run log to the play counts.
#include <vector>

#include "common/asrun_record.h"
#include "records/play_counts.h"

namespace tb::asrun {

// A record's cassette text (trailing spaces removed) counts when, compared as text, it lies
// from "1000" to "9999"; its rounded numeric value must then be 1000 to 9999, else error 9.
// Error codes do not matter: a skipped cassette counts as played. Returns the plays added.
int CountPlays(const std::vector<Record>& records, PlayCounts& counts);

// The cassette number text of a record: offsets 16-23 without trailing spaces.
std::string CassetteText(const Record& record);

}  // namespace tb::asrun
