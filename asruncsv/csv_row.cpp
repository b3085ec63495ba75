#include "asruncsv/csv_row.h"

namespace tb::csv {

namespace {

bool NeedsQuotes(std::string_view field) {
  for (char c : field)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

void AppendField(std::string& text, std::string_view field) {
  if (!NeedsQuotes(field)) {
    text += field;
    return;
  }
  text += '"';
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
