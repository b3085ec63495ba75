/*
 * Joins a count and its noun, adding "s" unless it is 1.
 */
#include "numbers/counted.h"

namespace tb {

std::string Counted(long long count, std::string_view noun) {
  std::string text = std::to_string(count) + " " + std::string(noun);
  if (count != 1) text += "s";
  return text;
}

}  // namespace tb
