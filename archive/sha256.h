#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tb::archive {

// The SHA-256 of the bytes as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);

// The same of each start of the bytes that ends at a multiple of `step`, shortest first: the
// first `step` bytes, the first 2 x `step` ..., the whole bytes left out.
std::vector<std::string> StartsSha256Hex(std::string_view bytes, std::size_t step);

}  // namespace tb::archive
