/*
 * Counts an archived log's plays into throwaway counts, from a given record to the end, and turns
 * any Error into no result.
 */
#include "tbrecords/log_plays.h"

#include "archive/asrun_archive.h"
#include "asrun/asrun_log.h"
#include "platform/core/error.h"
#include "play_counts/count_plays.h"

namespace tb::records_tool {

std::optional<int> LogPlays(const std::filesystem::path& folder, const std::string& archivedName,
                            int first) {
  try {
    PlayCounts scratch;
    const std::vector<asrun::Record> records =
        asrun::SplitRecords(archive::ReadArchived(folder, archivedName));
    // Records are numbered from 1: of 60, first 41 takes the last 20, 61 an empty range, 62 gives
    // nothing.
    if (first < 1 || static_cast<std::size_t>(first) > records.size() + 1) return std::nullopt;
    return asrun::CountPlays({records.begin() + (first - 1), records.end()}, scratch);
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace tb::records_tool
