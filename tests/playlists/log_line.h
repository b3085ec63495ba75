#pragma once
// Program log lines as Traffic sends them, laid out by column.
#include <string>
#include <utility>
#include <vector>

namespace tb::testing {

// A line with each text starting at its column (from 1), blanks between.
inline std::string Line(const std::vector<std::pair<int, std::string>>& parts) {
  std::string line;
  for (const auto& [col, text] : parts) {
    line.resize(static_cast<std::size_t>(col - 1), ' ');
    line += text;
  }
  return line;
}

}  // namespace tb::testing
