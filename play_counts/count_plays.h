#pragma once
// Adds one play for every play record of an as-run log to the play counts.
#include <vector>

#include "play_counts/play_counts.h"
#include "record_layouts/asrun_record.h"

namespace tb::asrun {

// A record's cassette text (trailing spaces removed) counts when, compared as text, it lies
// from "1000" to "9999"; its rounded numeric value must then be 1000 to 9999, else error 9.
// Error codes do not matter: a skipped cassette counts as played. Returns the plays added.
int CountPlays(const std::vector<Record>& records, PlayCounts& counts);

}  // namespace tb::asrun
