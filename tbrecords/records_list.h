#pragma once
#include <filesystem>
#include <string>

namespace tb::records_tool {

// One line per log in the archive's folder, by date: its date, the 12 hex digits of its name,
// its plays, and when it was counted (with the records counted when the log began with one
// counted before), "waiting to be counted" or "not counted" (with "usage block owed" while it
// is).
std::string ListText(const std::filesystem::path& folder);

}  // namespace tb::records_tool
