/*
 * Converts in one pass: blanks, sign, then digits, giving up at the first character that doesn't
 * fit.
 */
#include "common/decimal_value.h"

namespace tb::common {

std::optional<int> DecimalValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // 32768 is let through so that "-32768" converts; without a minus it is refused below.
    // Checking at each digit keeps long input from overflowing `value`.
    if (value > 32768) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 32767) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace tb::common
