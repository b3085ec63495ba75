/*
 * Turns one day's extract into playlist files through a row of checks: the day name, the read, the
 * house ID width, then the number of lists once the lines are split. Each check that fails returns
 * at once with the screen place of its message, so WriteLists is reached only by an extract that
 * passed them all.
 */
#include "listbld/build_lists.h"

#include "common/abort_message.h"
#include "common/day_name_guard.h"
#include "listbld/extract.h"
#include "listbld/house_id_width.h"
#include "listbld/write_lists.h"

namespace tb::listbld {

namespace {

std::string ReadFailure(ExtractStatus status, const std::string& dayName) {
  switch (status) {
    case ExtractStatus::NoDayName:
      return "Day of week not specified on DOS command line.";
    case ExtractStatus::NotFound:
      return "No " + dayName + " log file found.";
    case ExtractStatus::TooLarge:
      return ExtractFileName(dayName) + " is over 1 MB, too large for a day's log.";
    case ExtractStatus::Read:
      break;
  }
  return {};
}

}  // namespace

std::optional<common::ScreenSpan> BuildLists(Console& console, const dos::Drives& drives,
                                             const std::string& dayName,
                                             const StartTimes& startTimes,
                                             common::ProgressLine& progress) {
  // Has to come before ReadExtract, which makes the day name part of a file name.
  if (auto refusal = common::RefuseUnsafeDayName(console, dayName)) return refusal;
  Extract extract = ReadExtract(drives, dayName);
  if (extract.status != ExtractStatus::Read) {
    return common::ShowAbortMessage(console, ReadFailure(extract.status, dayName));
  }
  const int width = HouseIdWidth(extract.lines);
  if (width == kUnknownWidth) {
    return common::ShowAbortMessage(console, "Cannot determine House ID length.");
  }
  SplitIntoLists(extract.lines, width, startTimes);
  // The split can mark further list starts, so the count is taken after it, yet before WriteLists.
  if (ListCount(extract.lines) > kMaxLists) {
    return common::ShowAbortMessage(console,
                                    ExtractFileName(dayName) + " starts more than 26 playlists.");
  }
  WriteLists(drives, extract.lines, width, dayName, progress);
  return std::nullopt;
}

}  // namespace tb::listbld
