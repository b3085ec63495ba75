#pragma once
// CSV read back by a real reader (libcsv, strict, nothing trimmed), so that tests compare what
// a spreadsheet would get, field by field.
#include <string>
#include <string_view>
#include <vector>

namespace tb::testing {

using CsvTable = std::vector<std::vector<std::string>>;

// Rows of fields; a malformed text fails the test that reads it.
CsvTable ReadCsv(std::string_view text);

}  // namespace tb::testing
