/*
 * Cuts the path down from both ends: "/usr/bin/listbld.exe" gives "listbld". The case of the
 * letters is kept.
 */
#include "common/program_name.h"

namespace tb::common {

namespace {
constexpr std::size_t kNameLimit = 12;
}

std::string ProgramName(std::string_view ownPath, std::size_t pathLimit) {
  std::string_view name = ownPath;
  if (name.size() > pathLimit) name = name.substr(name.size() - pathLimit);
  if (auto slash = name.rfind('/'); slash != std::string_view::npos) name = name.substr(slash + 1);
  if (auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name.substr(0, kNameLimit));
}

std::string SetupFileName(std::string_view programName) {
  // The cut can reach into the extension: the 10-character "TENLETTERS" gives "TENLETTERS.V".
  return (std::string(programName) + ".VAL").substr(0, kNameLimit);
}

}  // namespace tb::common
