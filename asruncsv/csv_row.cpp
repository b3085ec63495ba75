/*
 * Builds CSV rows by appending to a caller's string, so that many rows can share one buffer. Both
 * AppendRow overloads run the same template, which puts each field through the quoting and formula
 * checks.
 */
#include "asruncsv/csv_row.h"

namespace tb::csv {

namespace {

bool NeedsQuotes(std::string_view field) {
  for (char c : field)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

// A signed decimal number ("-12", "+3.5"): a spreadsheet reads it as the number it is.
bool IsNumber(std::string_view field) {
  // Only one leading sign is dropped, so "+-12" is no number.
  if (!field.empty() && (field[0] == '-' || field[0] == '+')) field.remove_prefix(1);
  bool digit = false;
  bool point = false;
  for (char c : field) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      // A second point falls through to the refusal: "-3.5" is a number, "-3.5.1" is not.
      point = true;
    } else {
      return false;
    }
  }
  // A sign or point alone has no digit and so is not a number; a field of just "-" gets the
  // apostrophe.
  return digit;
}

// A text that a spreadsheet would take for a formula.
bool LooksLikeFormula(std::string_view field) {
  return !field.empty() && std::string_view("=+-@\t\r").find(field[0]) != std::string_view::npos &&
         !IsNumber(field);
}

void AppendField(std::string& text, std::string_view field) {
  const bool quoted = NeedsQuotes(field);
  if (quoted) text += '"';
  // Added after the opening quote, so that it belongs to the field's text: =A,B becomes "'=A,B".
  if (LooksLikeFormula(field)) text += '\'';
  if (!quoted) {
    text += field;
    return;
  }
  for (char c : field) {
    if (c == '"') text += '"';
    text += c;
  }
  text += '"';
}

template <typename Fields>
void AppendFields(std::string& text, const Fields& fields) {
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) text += ',';
    first = false;
    AppendField(text, field);
  }
  text += "\r\n";
}

}  // namespace

void AppendRow(std::string& text, std::span<const std::string> fields) { AppendFields(text, fields); }

void AppendRow(std::string& text, std::initializer_list<std::string_view> fields) {
  AppendFields(text, fields);
}

std::string Row(std::span<const std::string> fields) {
  std::string row;
  AppendRow(row, fields);
  return row;
}

}  // namespace tb::csv
