#include "station_log/log_line.h"

namespace tb::station_log {

namespace {

void Digits(char* out, long value, int width) noexcept {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

void AppendEscaped(std::string& out, unsigned char b) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[b >> 4];
  out += kHex[b & 0x0F];
}

bool IsContinuation(std::string_view s, std::size_t i, unsigned char low = 0x80,
                    unsigned char high = 0xBF) {
  if (i >= s.size()) return false;
  auto b = static_cast<unsigned char>(s[i]);
  return b >= low && b <= high;
}

// The length of the well-formed UTF-8 character that `s` starts with (RFC 3629: no overlong
// form, no surrogate, nothing past U+10FFFF); 0 when it starts with none.
std::size_t Utf8Length(std::string_view s) {
  auto lead = static_cast<unsigned char>(s[0]);
  if (lead >= 0xC2 && lead <= 0xDF) return IsContinuation(s, 1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : 0xBF;
    return IsContinuation(s, 1, low, high) && IsContinuation(s, 2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
    return IsContinuation(s, 1, low, high) && IsContinuation(s, 2) && IsContinuation(s, 3) ? 4
                                                                                          : 0;
  }
  return 0;
}

// A C0 control or DEL; a C1 control (80h-9Fh), whether a byte on its own or the UTF-8 of
// U+0080-U+009F, which a terminal may take for the start of a sequence as well.
bool IsControl(std::string_view piece) {
  auto b = static_cast<unsigned char>(piece[0]);
  if (piece.size() == 1) return b < 0x20 || b == 0x7F || (b >= 0x80 && b <= 0x9F);
  return b == 0xC2 && static_cast<unsigned char>(piece[1]) <= 0x9F;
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
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    auto b = static_cast<unsigned char>(text[at]);
    std::size_t length = b < 0x80 ? 1 : Utf8Length(text.substr(at));
    std::string_view piece = text.substr(at, length ? length : 1);
    if (IsControl(piece)) {
      for (char c : piece) AppendEscaped(out, static_cast<unsigned char>(c));
    } else {
      out += piece;
    }
    at += piece.size();
  }
  return out;
}

}  // namespace tb::station_log
