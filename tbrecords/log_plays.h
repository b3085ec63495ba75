#pragma once
#include <optional>
#include <filesystem>
#include <string>

namespace tb::records_tool {

// The plays an archived log adds when it is counted from record `first` on; nothing when it
// cannot be counted (a partial record, a cassette number out of range).
std::optional<int> LogPlays(const std::filesystem::path& folder, const std::string& archivedName,
                            int first = 1);

}  // namespace tb::records_tool
