#include "asruncsv/csv_row.h"

namespace tb::csv {

namespace {

bool NeedsQuotes(const std::string& field) {
  for (char c : field)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

void AppendField(std::string& row, const std::string& field) {
  if (!NeedsQuotes(field)) {
    row += field;
    return;
  }
  row += '"';
  for (char c : field) {
    if (c == '"') row += '"';
    row += c;
  }
  row += '"';
}

}  // namespace

void AppendRow(std::string& text, std::span<const std::string> fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += ',';
    AppendField(text, fields[i]);
  }
  text += "\r\n";
}

std::string Row(std::span<const std::string> fields) {
  std::string row;
  AppendRow(row, fields);
  return row;
}

}  // namespace tb::csv
