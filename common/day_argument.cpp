/*
 * Checks the length first, then each character, so "MON-1" passes while "A.B" and an empty text
 * fail.
 */
#include "common/day_argument.h"

#include <cctype>

namespace tb::common {

bool IsDayArgument(std::string_view day) {
  if (day.empty() || day.size() > 8) return false;
  for (char c : day)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return true;
}

}  // namespace tb::common
