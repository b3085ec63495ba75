/*
 * Reads the number at the front of a text, and rounds numbers. NumericValue drops blanks, then
 * sends &H and &O texts to RadixValue and the rest through DecimalPrefix to strtod. Text with no
 * number in front gives 0, not an error.
 */
#include "records/numeric_value.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tb {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

double RadixValue(std::string_view digits, int radix) {
  double value = 0;
  for (char c : digits) {
    int d = std::isxdigit(static_cast<unsigned char>(c))
                ? (IsDigit(c) ? c - '0' : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10)
                : radix;
    // A character that is no hex digit was given the radix itself, so it stops here as 8 does in
    // octal: "18" gives 1.
    if (d >= radix) break;
    value = value * radix + d;
  }
  return value;
}

// The longest prefix of `s` that forms a decimal number, rewritten for strtod (D becomes E).
std::string DecimalPrefix(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return "0";
  std::size_t mantissaEnd = i;
  if (i < s.size() && std::strchr("EeDd", s[i])) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t expDigits = j;
    while (j < s.size() && IsDigit(s[j])) ++j;
    // An exponent letter needs a digit behind it: "12D3" becomes 12E3, but "12E+" is cut back to
    // 12.
    if (j > expDigits) {
      std::string number = s.substr(0, j);
      number[i] = 'E';
      return number;
    }
  }
  return s.substr(0, mantissaEnd);
}

}  // namespace

double NumericValue(std::string_view text) {
  std::string compact;
  // Blanks inside the text go too, so "12 34" reads as 1234.
  for (char c : text)
    if (!IsBlank(c)) compact += c;
  if (compact.size() >= 2 && compact[0] == '&') {
    char radix = static_cast<char>(std::toupper(static_cast<unsigned char>(compact[1])));
    if (radix == 'H') return RadixValue(std::string_view(compact).substr(2), 16);
    if (radix == 'O') return RadixValue(std::string_view(compact).substr(2), 8);
  }
  // The prefix keeps strtod from taking forms of its own, such as "0x1F" or "inf"; both give 0.
  return std::strtod(DecimalPrefix(compact).c_str(), nullptr);
}

double RoundHalfEven(double value) {
  double below = std::floor(value);
  double rest = value - below;
  // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0)) return below + 1;
  return below;
}

}  // namespace tb
