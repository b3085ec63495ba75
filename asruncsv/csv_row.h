#pragma once
// Rows of comma-separated values as spreadsheets and RFC 4180 read them: a field holding a
// comma, a double quote, CR or LF is quoted, its quotes doubled; every row ends with CR LF.
#include <span>
#include <string>

namespace tb::csv {

std::string Row(std::span<const std::string> fields);
// The same row added to the end of `text`.
void AppendRow(std::string& text, std::span<const std::string> fields);

}  // namespace tb::csv
