/*
 * Reads numbers out of loosely typed text. Both public readers first strip the blanks, then look
 * for a radix prefix, and otherwise measure the longest decimal prefix. NumericValue converts what
 * was measured and ignores the rest, while IsNumberText demands that nothing is left over.
 * RoundHalfEven stands apart from them.
 */
#include "numbers/numeric_value.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tb {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the longest prefix of `s` that forms a decimal number (0 when it has no
// digit), and where its exponent letter stands, if it has one.
struct DecimalPrefix {
  std::size_t length = 0;
  std::size_t exponent = std::string::npos;
};

DecimalPrefix FindDecimalPrefix(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // Digits on both sides of the point share one count, so ".5" and "5." are numbers but "+" and
  // "." are not.
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return {};
  if (i < s.size() && std::strchr("EeDd", s[i])) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t expDigits = j;
    while (j < s.size() && IsDigit(s[j])) ++j;
    // An exponent letter counts only with a digit after it: "12E+" has length 2, "12E+3" has
    // length 5.
    if (j > expDigits) return {j, i};
  }
  return {i, std::string::npos};
}

std::string Compact(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (!IsBlank(c)) compact += c;
  return compact;
}

// The radix of a text that starts with &H or &O, else 0.
int RadixOf(const std::string& compact) {
  if (compact.size() < 2 || compact[0] != '&') return 0;
  char radix = static_cast<char>(std::toupper(static_cast<unsigned char>(compact[1])));
  return radix == 'H' ? 16 : radix == 'O' ? 8 : 0;
}

int DigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  // 99 is above either radix, so any other character ends the number.
  if (!std::isxdigit(static_cast<unsigned char>(c))) return 99;
  return std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
}

double RadixValue(std::string_view digits, int radix) {
  double value = 0;
  for (char c : digits) {
    int d = DigitValue(c);
    // The digits before the first unfit one still count: "&O178" gives 1 * 8 + 7 = 15.
    if (d >= radix) break;
    value = value * radix + d;
  }
  return value;
}

}  // namespace

double NumericValue(std::string_view text) {
  std::string compact = Compact(text);
  if (int radix = RadixOf(compact)) return RadixValue(std::string_view(compact).substr(2), radix);
  DecimalPrefix prefix = FindDecimalPrefix(compact);
  if (prefix.length == 0) return 0;
  std::string number = compact.substr(0, prefix.length);
  // strtod does not take D as an exponent letter, so it is replaced in the copy.
  if (prefix.exponent != std::string::npos) number[prefix.exponent] = 'E';  // D as well as E
  return std::strtod(number.c_str(), nullptr);
}

bool IsNumberText(std::string_view text) {
  std::string compact = Compact(text);
  if (int radix = RadixOf(compact)) {
    std::string_view digits = std::string_view(compact).substr(2);
    // A bare "&H" is no number here, though NumericValue reads it as 0.
    if (digits.empty()) return false;
    for (char c : digits)
      if (DigitValue(c) >= radix) return false;
    return true;
  }
  std::size_t length = FindDecimalPrefix(compact).length;
  return length > 0 && length == compact.size();
}

double RoundHalfEven(double value) {
  double below = std::floor(value);
  double rest = value - below;
  // floor rounds down for negatives too: -2.5 gives below -3 and rest 0.5, and as -3 is odd the
  // result is -2.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0)) return below + 1;
  return below;
}

}  // namespace tb
