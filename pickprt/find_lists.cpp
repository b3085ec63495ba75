#include "pickprt/find_lists.h"

#include "common/playlist_record.h"
#include "platform/dos_files.h"

namespace tb::pickprt {

char ListLetter(std::size_t index) { return static_cast<char>('A' + index); }

std::vector<std::string> FindLists(const dos::Drives& drives, std::string_view dayName) {
  std::vector<std::string> names;
  for (std::size_t j = 0; ListLetter(j) <= 'Z'; ++j) {
    std::string name = playlist::ListFileName(ListLetter(j), dayName);
    if (!dos::Exists(drives, name)) break;
    names.push_back(name);
  }
  return names;
}

}  // namespace tb::pickprt
