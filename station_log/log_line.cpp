#include "station_log/log_line.h"

namespace tb::station_log {

namespace {

void Digits(char* out, long value, int width) noexcept {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

}  // namespace

void FormatTime(std::time_t t, long offsetSeconds, char* out) noexcept {
  long long local = static_cast<long long>(t) + offsetSeconds;
  long long days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
  long secondOfDay = static_cast<long>(local - days * 86400);
  // The civil date of a day count from 1970-01-01 (H. Hinnant's algorithm).
  long long z = days + 719468;
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  long long dayOfEra = z - era * 146097;
  long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  long long mp = (5 * dayOfYear + 2) / 153;
  long day = static_cast<long>(dayOfYear - (153 * mp + 2) / 5 + 1);
  long month = static_cast<long>(mp < 10 ? mp + 3 : mp - 9);
  long year = static_cast<long>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));

  Digits(out, year, 4);
  out[4] = '-';
  Digits(out + 5, month, 2);
  out[7] = '-';
  Digits(out + 8, day, 2);
  out[10] = 'T';
  Digits(out + 11, secondOfDay / 3600, 2);
  out[13] = ':';
  Digits(out + 14, secondOfDay / 60 % 60, 2);
  out[16] = ':';
  Digits(out + 17, secondOfDay % 60, 2);
  long offset = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
  out[19] = offsetSeconds < 0 ? '-' : '+';
  Digits(out + 20, offset / 3600, 2);
  out[22] = ':';
  Digits(out + 23, offset / 60 % 60, 2);
}

std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace tb::station_log
