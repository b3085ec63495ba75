/*
 * Tries the day's list names letter by letter from A and keeps them up to the first that does not
 * exist.
 */
#include "pickprt/find_lists.h"

#include "platform/files/dos_files.h"
#include "record_layouts/playlist_record.h"

namespace tb::pickprt {

char ListLetter(std::size_t index) { return static_cast<char>('A' + index); }

std::vector<std::string> FindLists(const dos::Drives& drives, std::string_view dayName) {
  std::vector<std::string> names;
  // Index 25 gives Z; index 26 gives the character after it, which ends the loop.
  for (std::size_t j = 0; ListLetter(j) <= 'Z'; ++j) {
    std::string name = playlist::ListFileName(ListLetter(j), dayName);
    if (!dos::Exists(drives, name)) break;
    names.push_back(name);
  }
  return names;
}

}  // namespace tb::pickprt
