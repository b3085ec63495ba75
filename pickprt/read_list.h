#pragma once
// Reading a playlist file into its pull list.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "pickprt/pull_list.h"
#include "platform/core/drives.h"

namespace tb::pickprt {

// Two digits of a packed-BCD byte as the pull list shows them: 10h-59h decoded, any other
// byte taken as its value; a leading zero, a three-digit value cut to its first two digits.
std::string BcdDigits(std::uint8_t b);

// The carts of the file's cart records (IDs with blanks removed), each at its first
// occurrence; with `takeStartText` the hhmm of the first record. `onNewCart` gets the count
// after each cart added. Raises the file's error, and 62 for a file that ends inside a record.
PullList ReadPullList(const dos::Drives& drives, const std::string& fileName, bool takeStartText,
                      const std::function<void(std::size_t)>& onNewCart);
// The same from the file's bytes.
PullList PullListOf(std::string_view data, const std::string& fileName, bool takeStartText,
                    const std::function<void(std::size_t)>& onNewCart);

}  // namespace tb::pickprt
