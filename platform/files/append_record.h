#pragma once
// Appending one record (a log line) to a file named by its Linux path, so that records from
// several programs at once never mix and nothing is written where it does not belong.
#include <string_view>

namespace tb {

// Appends `record` in one write (O_APPEND) to the regular file at `path`, creating it 0644
// when missing. Never follows a symbolic link and never writes into a device, FIFO or
// directory. Async-signal-safe. Returns 0, or the errno of what failed (ELOOP for a link,
// EINVAL for a file that is not a regular one, EIO for a short write).
int AppendRecord(const char* path, std::string_view record) noexcept;

}  // namespace tb
