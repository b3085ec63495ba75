#include "tbrecords/log_plays.h"

#include "archive/asrun_archive.h"
#include "asrun/asrun_log.h"
#include "platform/core/error.h"
#include "play_counts/count_plays.h"

namespace tb::records_tool {

std::optional<int> LogPlays(const std::filesystem::path& folder,
                            const std::string& archivedName) {
  try {
    PlayCounts scratch;
    return asrun::CountPlays(asrun::SplitRecords(archive::ReadArchived(folder, archivedName)),
                             scratch);
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace tb::records_tool
