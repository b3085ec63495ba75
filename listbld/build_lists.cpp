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

bool BuildLists(Console& console, const std::string& dayName, const StartTimes& startTimes,
                common::ProgressLine& progress) {
  if (common::RefuseUnsafeDayName(console, dayName)) return false;
  Extract extract = ReadExtract(dayName);
  if (extract.status != ExtractStatus::Read) {
    common::ShowAbortMessage(console, ReadFailure(extract.status, dayName));
    return false;
  }
  const int width = HouseIdWidth(extract.lines);
  if (width == kUnknownWidth) {
    common::ShowAbortMessage(console, "Cannot determine House ID length.");
    return false;
  }
  SplitIntoLists(extract.lines, width, startTimes);
  if (ListCount(extract.lines) > kMaxLists) {
    common::ShowAbortMessage(console, ExtractFileName(dayName) + " starts more than 26 playlists.");
    return false;
  }
  WriteLists(extract.lines, width, dayName, progress);
  return true;
}

}  // namespace tb::listbld
