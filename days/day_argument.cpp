/*
 * Checks the day word of a command line and keeps it upper-cased in the caller's string, which
 * stays empty until a day is taken; RequireDayArgument therefore belongs after the last word.
 */
#include "days/day_argument.h"

#include <cctype>
#include <stdexcept>

#include "platform/core/ascii_case.h"

namespace tb::common {

bool IsDayArgument(std::string_view day) {
  if (day.empty() || day.size() > 8) return false;
  for (char c : day)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
  return true;
}

void TakeDayArgument(const std::string& word, std::string& day) {
  // Tested first, since IsDayArgument allows '-' anywhere and would take "-MON" as a day.
  if (!word.empty() && word[0] == '-') throw std::invalid_argument("unknown option " + word);
  if (!day.empty()) throw std::invalid_argument("one day only");
  if (!IsDayArgument(word)) {
    throw std::invalid_argument("\"" + word +
                                "\" is not a day name (1 to 8 letters or digits, such as MON)");
  }
  day = UpperAscii(word);
}

void RequireDayArgument(const std::string& day) {
  if (day.empty()) throw std::invalid_argument("which day? (such as MON)");
}

}  // namespace tb::common
