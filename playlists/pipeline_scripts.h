#pragma once
// The four scripts of the daily job, line by line, for one day code.
#include <string>
#include <string_view>
#include <vector>

namespace tb {

enum class PullLists { Printed, NotPrinted };

using ScriptLines = std::vector<std::string>;

// tb1.bat: keeps the day's log and playlists as .BAK copies.
ScriptLines BackupScript(std::string_view day, PullLists mode);
// putback.bat: turns the .BAK copies back into the day's files.
ScriptLines RestoreScript(std::string_view day);
// tb2.bat: builds the playlists when the log is there.
ScriptLines BuildScript(std::string_view day, PullLists mode);
// tb3.bat: drops the .BAK copies, clears drive B: and copies the new playlists to it.
ScriptLines CopyScript(std::string_view day);

}  // namespace tb
