#pragma once
// EXTRACT: cuts the extracted log EXT-<day>.DAT, which LISTBLD reads, out of the received
// program log LOG-<day>.DAT.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/drives.h"

namespace tb::station {

// The extract line of one log line, or none when the line is no event (the sign-off line,
// notes, anything else).
std::optional<std::string> ExtractLine(std::string_view logLine);

struct ExtractResult {
  int events = 0;
};

// Reads LOG-<day>.DAT, writes EXT-<day>.DAT and the work file LOG-<day> (no extension: the
// event lines as they stood in the log). Raises the file errors (53 without a log).
ExtractResult ExtractDay(const dos::Drives& drives, std::string_view day);

}  // namespace tb::station
