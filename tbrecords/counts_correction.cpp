/*
 * Names each set of play counts by the first digits of its SHA-256 and records the names before
 * and after as one correction in the station's history.
 */
#include "tbrecords/counts_correction.h"

#include "archive/log_identity.h"
#include "archive/sha256.h"
#include "history/station_history.h"
#include "play_counts/play_counts.h"

namespace tb::records_tool {

void RecordCountsChange(const Settings& settings, const DateTime& now, std::string_view before,
                        std::string_view after, const std::string& how) {
  const auto counts = [](std::string_view bytes) {
    return "counts " + archive::Sha256Hex(bytes).substr(0, archive::kNameHashDigits);
  };
  // An empty `how` leaves no trailing space after the second name.
  history::RecordChange(settings, now, "play counts (" + std::string(kPlayCountFile) + ")",
                        counts(before), counts(after) + (how.empty() ? "" : " " + how));
}

}  // namespace tb::records_tool
