/*
 * Finds a day's lists with one wildcard match and sorts the names by first letter.
 */
#include "days/day_lists.h"

#include <algorithm>
#include <cctype>

#include "platform/files/dos_files.h"

namespace tb::common {

std::vector<std::string> DayLists(const dos::Drives& drives, std::string_view drive,
                                  std::string_view day) {
  std::vector<std::string> names =
      dos::Match(drives, std::string(drive) + "?-" + std::string(day) + ".LST");
  // Only the first character counts, upper-cased: b-MON.LST falls between A-MON.LST and C-MON.LST.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return std::toupper(static_cast<unsigned char>(a[0])) <
           std::toupper(static_cast<unsigned char>(b[0]));
  });
  return names;
}

}  // namespace tb::common
