#pragma once
// Rows of comma-separated values as spreadsheets and RFC 4180 read them: a field holding a
// comma, a double quote, CR or LF is quoted, its quotes doubled; every row ends with CR LF. A
// text beginning with = + - @, a tab or CR, which a spreadsheet would run as a formula, gets an
// apostrophe in front so that it shows as text; a number ("-12") stays a number.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tb::csv {

std::string Row(std::span<const std::string> fields);
// The same row added to the end of `text`.
void AppendRow(std::string& text, std::span<const std::string> fields);
void AppendRow(std::string& text, std::initializer_list<std::string_view> fields);

}  // namespace tb::csv
