#pragma once
// The printer stream tbprint reads, a piece at a time, so that a stream of any length is
// drawn in the memory of one page.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tb::tbprint {

using TakePiece = std::function<void(std::string_view)>;

// FILE, a regular file (a FIFO or a device is refused at once), or standard input ("-"):
// at most 64 MiB, years of a station's printing; a regular file that is larger is refused
// before anything is taken, standard input once it passes the bound.
void ReadStream(const std::string& input, std::istream& in, const TakePiece& take);

}  // namespace tb::tbprint
