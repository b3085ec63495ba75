#pragma once
// The form of a station log line: "<local time> <program>[<pid>] <event>", the time in
// ISO 8601 with the offset from UTC, the event as one line of printable text.
#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

namespace tb::station_log {

inline constexpr std::size_t kTimeLength = 25;  // 2026-12-30T14:03:05+01:00

// Writes the time `t` at `offsetSeconds` east of UTC into `out` (kTimeLength characters, no
// terminating NUL). Plain arithmetic, so the signal path may use it too.
void FormatTime(std::time_t t, long offsetSeconds, char* out) noexcept;

// The event as it may stand in the log: control characters (an escape sequence, a line end
// inside a command's message, a C1 control such as U+009B, in UTF-8 or as a byte on its own)
// written as \xNN, byte by byte, so that one event stays one harmless line.
std::string Printable(std::string_view text);

}  // namespace tb::station_log
