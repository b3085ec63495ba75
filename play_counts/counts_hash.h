#pragma once
// The SHA-256 of cassette.rpt as the last change of the records left it, kept beside the
// ledger (COUNTS.SHA, 64 hex digits and CR LF) and written in the same change as the counts,
// so that a count file replaced behind the records' back shows.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/settings.h"
#include "play_counts/play_counts.h"
#include "play_counts/records_change.h"

namespace tb {

// Puts the hash of these cassette.rpt bytes into the change.
void PutCountsHash(const Settings& settings, RecordsChange& change, std::string_view countFile);

// The hash kept; nothing when none is (a station whose counts were last saved before there
// was one). A file that is not one hash raises DamagedFile (72) naming it.
std::optional<std::string> KeptCountsHash(const Settings& settings);

// CountsChange with the counts' hash.
RecordsChange CountsChange(const Settings& settings, const PlayCounts& counts);

// Commits that change, every record file checked first.
void SavePlayCounts(const Settings& settings, const PlayCounts& counts);

}  // namespace tb
