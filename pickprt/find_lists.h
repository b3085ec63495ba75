#pragma once
// Finding a day's playlists.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/drives.h"

namespace tb::pickprt {

// The file names A-<day>.LST, B-<day>.LST ... that exist as an unbroken run from A. The run
// is not cut at D: a list E (LISTBLD starts one at every line marked "^") gets its page too.
std::vector<std::string> FindLists(const dos::Drives& drives, std::string_view dayName);

// The playlist letter of the j-th list found, from 0.
char ListLetter(std::size_t index);

}  // namespace tb::pickprt
